#pragma once
// The base of the city monsters' pooled missiles (thrown spikes, sky bombs, the rolling pole, little osas,
// lightning strikes and strike balls). A tap or a hero shot clears a missile and raises its class's point
// event; the hero or the street bursts it without a point. A burst gives the missile back to its pool at once
// (with its tweens killed and its body stopped, so a reissued copy starts clean) and leaves a cloud taken
// from the class's pool, given back 2 s later. A missile that is back in its pool ignores further contacts,
// so a missile gives at most one point per launch. Hero shots are triggers: contacts come from collisions and
// trigger entries alike.
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventInterfaces.h"

#include <string>
#include <string_view>
#include <vector>

class CityMissile : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Transform> transf;
    /// Where the burst cloud is placed (the missile's own transform at each burst).
    engine::Ref<engine::Transform> posSplash;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::CircleCollider2D> col;
    /// The cloud of the last burst.
    engine::Ref<engine::GameObject> splash;
    /// Parent of the burst clouds.
    engine::Ref<engine::GameObject> ground;

    /// Seconds before a burst's cloud goes back to its pool.
    static constexpr float kSplashTime = 2;

    /// Thrown by the monster: up 500, then (-1, b) x 500 with b drawn from -0.3, -0.2, -0.4.
    void AddForceStrikeBall();
    /// Dropped from the sky: gravity scale 1, up 50, left 200.
    void FallStrike();
    /// Bursts; the cause is "Personage" (the hero or a clearing) or "Ground".
    virtual void DestroySpike(const std::string& collisionObj);

    static bool IsHeroShot(std::string_view tag);
    /// Whether the missile is out (launched and not yet back in its pool).
    bool out() const { return m_out; }

public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Awake() override;
    void OnEnable() override;

protected:
    /// The class's point event.
    virtual engine::Event<>& pointEvent() const = 0;
    /// The pool of the class's burst cloud.
    virtual const char* cloudPool() const = 0;
    /// The tag of the clouds' parent, found when the object is created.
    virtual const char* groundTag() const { return "GroundParent"; }
    /// A tap on the missile.
    virtual void Tapped();
    /// A contact with `other`.
    virtual void Touched(engine::GameObject* other);

    /// Kills the missile's tweens, stops its body and gives it back; false when it is back already.
    bool ReturnSelf();
    /// A cloud of `pool` at `at` under `under`, stored in `splash` and given back kSplashTime later.
    engine::GameObject* Burst(const char* pool, engine::Vector3 at, engine::Transform* under);
    /// A tween that dies when the missile goes back to its pool.
    void Keep(engine::tween::Tween t);
    /// Raises the point event.
    void Point() { pointEvent()(); }
    /// Plays an effect once on the FX group at volume 1.
    static void PlayFx(const char* name);

private:
    std::vector<engine::tween::Tween> m_tweens;
    bool m_out = false;
};
