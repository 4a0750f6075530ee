#pragma once
// A falling meteor of the lava, stone and robot levels. Init sizes it, Fall spins it down; its first contact
// crashes it: on the street it bursts and fades (a big one, above size 1, asks for a crater), on anything
// else it vanishes in the air. A meteor crashes once, however many contacts and calls reach it in a step.
// A meteor still falling when the level's time is up vanishes in the air too, as the street is cleared.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/playground/ObsticleHazard.h"

class Metor : public ObsticleHazard {
public:
    using Callback = engine::Delegate<void(engine::Transform*, float, bool)>;
    /// Every crash: the meteor's transform, its scale, whether it leaves a crater.
    inline static engine::Event<engine::Transform*, float, bool> Crash;

    engine::Ref<engine::Collider2D> Coll;
    engine::Ref<engine::SpriteRenderer> MeteorSprite;
    float MaxScale = 0.9f;
    float Y1 = 0;
    float Y2 = 0;
    bool isCrashed = false;

    Kind kind() const override { return Kind::Meteor; }
    void Init(float _Y1, float _Y2, float _MaxScale);
    void Fall();
    void CrashMeteor(bool grounded) override;

public:
    void OnCollisionEnter2D(engine::Collision2D& c) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateDestroy();
    void TimeUp();
    bool m_falling = false;
    inline static const bool s_reset = engine::StaticReset::Register([] { Crash.Clear(); });
};
