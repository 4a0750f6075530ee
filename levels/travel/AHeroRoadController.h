#pragma once
// The costumed hero's vehicle on the travel levels. While the primary pointer is held it glides up or down
// towards the finger (velocity 5 × the height difference, never sideways); the first held frame starts a
// 3 s delayed call that raises StartSwipe, once per vehicle. A touched obstacle runs the handler of its tag
// and reports through the static events; a contact's end raises SpeadNormalized at once (GoMove). The
// delayed calls a vehicle starts are tied to its object and die with it; only the arrow's can be cancelled,
// by the next arrow.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"

#include <string_view>

class AHeroRoadController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using Callback = CallBack;
    inline static engine::Event<> SpeadFaster, SpeadNormalized, SpeadSlowly, SpeadStop, SpeadWerySlow,
        StopSpeedBack, EatBattary, GotInObsticle, GotInHole, GotInBalloon, GotInPlane, StartSwipe;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimator;
    engine::Ref<engine::GameObject> shadow;
    bool canMove = true;
    bool swiped = false;
    engine::Ref<engine::Transform> startLocalPosition;

    /// Steering stops for good.
    void StopMoveOnRoad() { canMove = false; }
    virtual void MoveOnFinishPos() {}
    virtual void Jump(engine::Transform* parrentForPlane) { (void)parrentForPlane; }
    virtual void Atack() {}
    virtual void RunDubler(engine::Transform* parrentForPlane) { (void)parrentForPlane; }
    virtual void AtackDubler() {}
    virtual void GoDown() {}
    virtual void StopMoveAnim() {}
    /// Raises SpeadNormalized; each vehicle then plays its idle animation.
    virtual void GoMove();

    virtual void OnArrow(engine::Collision2D& c);
    virtual void OnBattary(engine::Collision2D& c);
    virtual void OnHole(engine::Collision2D& c);
    virtual void OnBuckler(engine::Collision2D& c);
    virtual void OnWheel(engine::Collision2D& c);
    virtual void OnWater(engine::Collision2D& c);
    virtual void OnBallon(engine::Collision2D& c);
    virtual void OnPlane(engine::Collision2D& c);
    virtual void OnCrow(engine::Collision2D& c);

    /// The road level's end events: SpeadWerySlow.
    void StopMoveWhenFuelEnd();
    /// The sky level's end events: the sound "yletel", then GoDown.
    void StopMoveWhenEnergyEnd();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;
    void OnCollisionExit2D(engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// Contact start: the handler of the touched object's tag.
    virtual void ContactStart(engine::Collision2D& c);
    /// Contact end: GoMove.
    virtual void ContactEnd(engine::Collision2D& c);

    /// The planes do not steer while the cut-scene is the target scene.
    virtual bool isPlane() const { return false; }
    /// Called on each held frame before the velocity is set (the cars' lane sorting).
    virtual void OnSteer() {}
    /// The body the steering drives.
    virtual engine::Rigidbody2D* body() const { return nullptr; }

    /// A delayed call tied to this vehicle's object, in the game's tween group.
    engine::tween::Tween After(float delay, std::function<void()> fn);
    /// SpeadNormalized after `delay`.
    engine::tween::Tween ScheduleNormal(float delay);

private:
    /// A buckler or wheel: knocked back, the object to its pool, a burst from `effect`.
    void knockBack(engine::Collision2D& c, const char* effect);
    /// A balloon or plane gone to its pool: the contact, its own event, a burst.
    void blownUp(engine::Collision2D& c, engine::Event<>& kind);

    /// The pending arrow normalisation (the tween of id 0): the next arrow kills it.
    inline static engine::tween::Tween s_arrowCall;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        for (auto* e :
             {&SpeadFaster, &SpeadNormalized, &SpeadSlowly, &SpeadStop, &SpeadWerySlow, &StopSpeedBack,
              &EatBattary, &GotInObsticle, &GotInHole, &GotInBalloon, &GotInPlane, &StartSwipe})
            e->Clear();
        s_arrowCall = {};
    });
};
