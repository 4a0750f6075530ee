#pragma once
// The tornado level's boxes and small tornadoes. A box is cleared by a tap or a hero shot with a point; the
// hero bursts it without one, the street only a box thrown from the sky. The big tornado (tagged "Tornado")
// lifts a box standing on the street, spins it and flings it. A box bursts once per use, and its lift dies
// when it goes back to its pool. A small tornado pops on a tap (while its first child holds at most three
// children), at BossTime, or goes back quietly 20 s into its first use.
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventInterfaces.h"
#include "levels/playground/ObsticleHazard.h"

#include <vector>

enum class BoxesId { FromSky = 0, OnGround = 1 };

class BoxId : public engine::Behaviour {
public:
    BoxesId ID = BoxesId::FromSky;
    void SetId(BoxesId id) { ID = id; }
    BoxesId GetId() const { return ID; }
};

class Box_controller : public ObsticleHazard, public engine::IPointerDownHandler {
public:
    using Callback = engine::Delegate<void()>;
    /// Raised when the child clears a box by a tap or a hero shot.
    inline static engine::Event<> ShotInBox;

    engine::Ref<engine::Transform> transf;
    engine::Ref<engine::Rigidbody2D> rb;
    /// The burst effect of the last burst.
    engine::Ref<engine::GameObject> splash;
    engine::Ref<engine::Transform> posSplash;
    engine::Ref<engine::BoxCollider2D> col;
    /// Parent of the burst effects (tagged "Ground").
    engine::Ref<engine::GameObject> ground;

    static constexpr float kCrashTime = 1.14f;
    /// The big tornado's collider stays off this long after a lift.
    static constexpr float kTornadoOff = 2;

    Kind kind() const override { return Kind::Box; }
    /// Bursts into a "BoxCrash" with "mt_boom_big", no point (nothing when already burst).
    void DestroyBox() override;
    /// Lifted by the big tornado: up to y 1 in 0.1 s, a 1.5 s spiral, then flung by a drawn push.
    void Move(engine::GameObject* tornado);
    /// The box's id (FromSky without a BoxId).
    BoxesId id() const;
    /// Whether the box is out (taken and not yet burst).
    bool out() const { return m_out; }

public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool burst();
    void touched(engine::GameObject* other);
    void killTweens();
    std::vector<engine::tween::Tween> m_tweens;
    bool m_out = false;
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInBox.Clear(); });
};

class TornadoSmallController : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Transform> transf;
    /// The burst effect of the last pop.
    engine::Ref<engine::GameObject> splash;
    engine::Ref<engine::Transform> posSplash;

    static constexpr float kLifeTime = 20;
    static constexpr float kCrashTime = 1.14f;
    /// A tap pops the tornado while its first child holds at most this many children.
    static constexpr int kMaxTapChildren = 3;

    /// Pops with "Space-shap-trash" and a "TornadoCrash" (nothing when already back).
    void DestroyTornado();
    /// Back to the pool quietly (`easy` is not read).
    void DestroyTornado(bool easy);
    bool out() const { return m_out; }

public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool giveBack();
    void pop() { DestroyTornado(); }
    engine::tween::Tween m_life;
    bool m_out = false;
};
