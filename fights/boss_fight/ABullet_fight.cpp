/*
 * Removes a shot from the fight when it is tapped or touches something that destroys it. Contacts
 * go through CrashBullet, which judges the other object by its tag alone; taps run OnTapped first;
 * both ways use DestroyBullet.
 */
#include "fights/boss_fight/ABullet_fight.h"

#include "engine/physics/Collision2D.h"
#include "framework/audio/Vibration.h"
#include "game/data/PoolManager.h"

#include <array>
#include <string_view>

namespace {

/// Returns a pooled object: its pool mark when it has one, else it is only deactivated.
void BackToPool(engine::GameObject* obj) {
    // An object without the pool mark cannot go back to a pool, so hiding it is the fallback.
    if (auto* p = obj->GetComponent<PoolObject>())
        p->ReturnToPool();
    else
        obj->SetActive(false);
}

} // namespace

void ABullet_fight::OnCollisionEnter2D(engine::Collision2D& collision) {
    KWB::Vibration::Vibrate(30);
    if (collision.gameObject) CrashBullet(collision.gameObject->tag());
}

void ABullet_fight::CrashBullet(const std::string& tag) {
    static constexpr std::array<std::string_view, 8> kDestroyers = {
        "Scream", "Mouses", "Aura", "Fire", "Web", "Liser", "BlueCore", "FireBall"};
    if (tag == "Personage") {
        if (!ShotInPlayer.empty()) ShotInPlayer.Raise();
        DestroyBullet();
        return;
    }
    // Any other tag leaves the shot flying, although the contact has already vibrated.
    if (tag == "Ground" || std::find(kDestroyers.begin(), kDestroyers.end(), tag) != kDestroyers.end())
        DestroyBullet();
}

void ABullet_fight::OnMouseDown() {
    OnTapped();
    DestroyBullet();
    Splash();
}

void ABullet_fight::DestroyBullet() {
    Splash();
    BackToPool(gameObject());
}

void ABullet_fight::LateDestroySplash() {
    if (splash) BackToPool(splash.get());
}
