#pragma once
// The slime level's street lamp posts. A slime lamp post ("LampPostSlime") is slimed (light out) when a small
// slime ball reaches a lamp and cleaned (lit again) by a tap on its slime; cleaning or going back to its pool
// raises CanCreateLampPost, so the generator may place the next one. A free post ("LampPostFree") is plain.
// Both go back to their pool through DestroyLamp when their drawn parts leave the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"

#include <vector>

class LampPostSlime : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    /// Raised when this post no longer holds the level's one slime lamp: cleaned or back in its pool.
    inline static engine::Event<> CanCreateLampPost;

    std::vector<engine::Ref<engine::GameObject>> SlimeElements;
    std::vector<engine::Ref<engine::GameObject>> LightElements;
    /// Shown for 2 s when the slime is cleaned (optional).
    engine::Ref<engine::GameObject> greenSplash;
    /// Own collider.
    engine::Ref<engine::Collider2D> transf;

    static constexpr float kGreenSplashTime = 2;

    void HideLightShowSlime();
    void HideSlimeShowLightForPlayer();
    void HideSlimeShowLightForMonster();
    /// Back to the pool, clean and lit; raises CanCreateLampPost.
    void DestroyLamp();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBecameVisible() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { CanCreateLampPost.Clear(); });
};

class LampPostFree : public engine::Behaviour {
public:
    void DestroyLamp();
};
