#pragma once
// Gorva in the dress-off scene. Move turns her about and walks her to posDestination in 3 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

class C_RacconDressControlOff : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    static constexpr float kWalkSeconds = 3.0f;

    engine::Ref<engine::Transform> posDestination;
    std::vector<engine::Ref<engine::SpriteRenderer>> legs;
    std::vector<engine::Ref<engine::GameObject>> legs2;
    inline static engine::Event<> AllDressUp, SlideFinished;
    engine::Ref<engine::Animator> racAnim;
    int maxInemsCountSuper = 1;
    int maxInemsCountLast = 2;
    int currentDogItemsCount = 0;
    int currentRacconItemsCount = 0;

    /// A half turn about the vertical axis, "Walk", the walk, then "Idle".
    void Move();

    /// Leg helpers for scene data; no code calls them.
    void HideLegs();
    void HideLegs2();
    void ShowLegs();

protected:
    void Start() override;

private:
    void Trigger(const char* name);

    inline static const bool s_reset = engine::StaticReset::Register([] {
        AllDressUp.Clear();
        SlideFinished.Clear();
    });
};
