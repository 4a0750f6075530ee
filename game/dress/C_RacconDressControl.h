#pragma once
// Gorva in the dress-up scene: runs to posDestination (1.5 s, linear) and reports her arrival, counts the
// dressed pieces, and after the second one jumps; the end of the jump (an animation event) calls SlideEnd.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

class C_RacconDressControl : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    static constexpr float kRunSeconds = 1.5f;

    engine::Ref<engine::Transform> posDestination;
    std::vector<engine::Ref<engine::SpriteRenderer>> legs;
    std::vector<engine::Ref<engine::GameObject>> legs2;
    inline static engine::Event<> AllDressUp, SlideFinished, DressBody, DressMask, LurraInPos;
    engine::Ref<engine::Animator> racAnim;
    int maxInemsCountSuper = 1;
    int maxInemsCountLast = 2;
    int currentDogItemsCount = 0;
    int currentRacconItemsCount = 0;

    /// Raises SlideFinished (the end of the jump animation calls it).
    void SlideEnd() { SlideFinished.Raise(); }
    void RacconOneItemDressed(std::string item);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Move();
    void HideLegs();
    void SlideDown();
    void Trigger(const char* name);

    inline static const bool s_reset = engine::StaticReset::Register([] {
        for (auto* e : {&AllDressUp, &SlideFinished, &DressBody, &DressMask, &LurraInPos})
            e->Clear();
    });
};
