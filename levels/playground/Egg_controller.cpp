/*
 * Plays the egg's life as three animations: Appear drops it and later sets it idle with a hint
 * hand, and Explode ends it. The exploded state of the base class links the two.
 */
#include "levels/playground/Egg_controller.h"

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"

void Egg_controller::Awake() {
    Coll = GetComponent<engine::Collider2D>();
}

// A missing animator, skeleton or animation gives 0, so the calls timed by it come without a wait
// instead of failing.
float Egg_controller::duration(const char* name) const {
    if (!animator) return 0;
    const auto& data = animator->animationState().data();
    if (!data) return 0;
    const auto* a = data->FindAnimation(name);
    return a ? a->duration : 0;
}

void Egg_controller::Appear(engine::Transform* tra, engine::Vector3 pos) {
    if (animator)
        if (auto e = animator->animationState().SetAnimation(0, "drop_egg", false)) e->timeScale(2);
    const float d = duration("drop_egg");
    if (tra) transform()->SetParent(tra, true);
    engine::Log::Info("POS " + Format(pos));
    transform()->position(pos);
    engine::Vector3 lp = transform()->localPosition();
    lp.z = -5;
    transform()->localPosition(lp);
    KWB::AudioController::PlaySound("slime", KWB::StreamGroup::FX, 1, false);
    engine::Ref<Egg_controller> self(this);
    GameTweens::DelayedCall(
        d,
        [self] {
            // An egg burst before this call must keep its death animation and get no hand.
            if (!self || self->exploded()) return;
            if (self->animator) self->animator->animationState().SetAnimation(0, "Idle", true);
            self->beginHand();
        },
        true);
}

void Egg_controller::Explode() {
    // Only the first burst passes, so the sound and the removal are scheduled once.
    if (!burst()) return;
    if (animator) animator->animationState().SetAnimation(0, "dead_egg", false);
    GameTweens::DelayedCall(
        1, [] { KWB::AudioController::PlaySound("ydar", KWB::StreamGroup::FX, 1, false); }, true);
    // The removal waits for the death animation to play out. The delayed sound captures nothing of
    // the egg, so it plays even when the egg is gone first.
    engine::Object::Destroy(gameObject(), duration("dead_egg"));
}
