/*
 * Switches a lamp post between a slimed and a lit look by turning two lists of objects on and off.
 * Static events from the slime lamp and the slime ball drive the switch, so each enabled post
 * reacts to them. The clean-up for the player and the return to the pool both build on the
 * clean-up for the monster, and add the event that frees the generator.
 */
#include "levels/playground/LampPosts.h"

#include "game/flow/GameTweens.h"
#include "levels/playground/PoolReturn.h"
#include "levels/playground/SlimeBall_controller.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool on) {
    for (const auto& o : objs)
        if (o) o->SetActive(on);
}

using D = engine::Delegate<void()>;

} // namespace

void LampPostSlime::Awake() {
    transf = GetComponent<engine::Collider2D>();
}

void LampPostSlime::OnEnable() {
    SlimeLamp_controller::ShotInSlime += D(this, &LampPostSlime::HideSlimeShowLightForPlayer);
    SlimeBall_controller::BallGetInLamp += D(this, &LampPostSlime::HideLightShowSlime);
}

void LampPostSlime::OnDisable() {
    // Removal needs the same object and method pair that OnEnable added.
    SlimeLamp_controller::ShotInSlime -= D(this, &LampPostSlime::HideSlimeShowLightForPlayer);
    SlimeBall_controller::BallGetInLamp -= D(this, &LampPostSlime::HideLightShowSlime);
}

void LampPostSlime::OnBecameVisible() {
    DestroyLamp();
}

void LampPostSlime::HideLightShowSlime() {
    SetAll(SlimeElements, true);
    SetAll(LightElements, false);
}

void LampPostSlime::HideSlimeShowLightForMonster() {
    SetAll(SlimeElements, false);
    if (greenSplash) {
        greenSplash->SetActive(true);
        // The delayed call holds only the splash, so it does not depend on the post itself.
        engine::Ref<engine::GameObject> kept = greenSplash;
        GameTweens::DelayedCall(kGreenSplashTime, [kept] {
            if (kept) kept->SetActive(false);
        });
    }
    SetAll(LightElements, true);
}

void LampPostSlime::HideSlimeShowLightForPlayer() {
    HideSlimeShowLightForMonster();
    CanCreateLampPost();
}

void LampPostSlime::DestroyLamp() {
    // The post passes through the slimed look first and ends clean and lit, so it can be reissued
    // in a known state.
    HideLightShowSlime();
    if (transf) transf->enabled(true);
    PoolReturn::Now(gameObject());
    HideSlimeShowLightForMonster();
    // Raised last, when the post is already back in its pool and a listener may ask for a new one.
    CanCreateLampPost();
}

void LampPostFree::DestroyLamp() {
    PoolReturn::Now(gameObject());
}
