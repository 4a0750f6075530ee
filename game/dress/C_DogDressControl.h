#pragma once
// A second dressable figure: counts DropPesonResiver::DogOneItemDressed and jumps after four pieces. No
// piece raises that event.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

namespace engine {
class Animator;
}

class C_DogDressControl : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    inline static engine::Event<> AllDressUp, SlideFinished;
    engine::Ref<engine::Animator> dogAnim;
    int maxInemsCount = 4;
    int currentItemsCount = 0;

    void IncrementDressedItems();
    /// Raises SlideFinished; no code calls it.
    void SlideEnd() { SlideFinished.Raise(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        AllDressUp.Clear();
        SlideFinished.Clear();
    });
};
