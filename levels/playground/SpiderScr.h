#pragma once
// A spider of the spider level, hanging on its thread. A far shot or the hero coming close drops it; a small
// one bursts on its first contact, a big one (scale above 0.6) lands on the street, shows its shadow and
// waits for the hero's punch, which crushes it. The end of the run crushes every spider.
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/playground/ObsticleHazard.h"

class SpiderScr : public ObsticleHazard {
public:
    using Callback = engine::Delegate<void(engine::Transform*, float)>;
    /// A spider crushed or burst: its transform and its scale.
    inline static engine::Event<engine::Transform*, float> Crash;

    bool isLanded = false;
    engine::Ref<engine::Animator> SpiderAnim;
    engine::Ref<engine::GameObject> Rope;
    engine::Ref<engine::GameObject> Farhit;
    engine::Ref<engine::Collider2D> ColliderFall;
    engine::Ref<engine::Collider2D> ColliderSit;
    engine::Ref<engine::Rigidbody2D> RBSpider;
    bool isBig_ = false;
    bool isFalling = false;
    /// The shadow shown when a big spider lands.
    engine::Ref<engine::GameObject> ten;

    Kind kind() const override { return Kind::Spider; }
    bool isBig() const override { return isBig_; }
    void Fall() override;
    engine::Transform* GetFarShootPos() override { return Farhit ? Farhit->transform() : nullptr; }
    void CrashSpider() override;

public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;

private:
    bool m_crushed = false;
    inline static const bool s_reset = engine::StaticReset::Register([] { Crash.Clear(); });
};
