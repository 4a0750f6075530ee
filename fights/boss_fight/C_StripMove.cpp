/*
 * Each frame moves the vine, then tests whether it has passed its end point; the trigger callback
 * handles the hero and the aura. All three ways out go through Destroy, and m_ended keeps whatever
 * comes after it from acting again. The aura's splash is handed to a timer that holds its own
 * reference.
 */
#include "fights/boss_fight/C_StripMove.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "fights/boss_fight/MonsterFightFamily.h"
#include "fights/boss_fight/MonsterFightSound.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

namespace {

constexpr float kSpeed = 5;
constexpr float kSplashSeconds = 2;

} // namespace

void C_StripMove::Awake() {
    tr = transform();
}

void C_StripMove::Update() {
    if (m_ended) return;
    Move();
    if (!endPos) {
        engine::Log::WarningOnce("strip-endPos", gameObject()->name() + ": endPos is not set; the vine ends");
        return Destroy();
    }
    if (transform()->position().x < endPos->position().x) Destroy();
}

void C_StripMove::Move() {
    engine::Transform* t = transform();
    // Moves against the transform's own right axis, so a rotated vine would crawl along its tilt;
    // a frame of 0.02 s covers 5 * 0.02 = 0.1 units.
    t->position(t->position() - t->right() * (kSpeed * static_cast<float>(engine::Time::deltaTime())));
}

void C_StripMove::Destroy() {
    if (m_ended) return;
    // Update and the trigger can both arrive here, and the flag lets the sounds and the removal
    // happen once.
    m_ended = true;
    KWB::Audio::AudioControllerBase::StopSound("polzet");
    monster_fight::PlayFx("vzriv 2");
    engine::Object::Destroy(gameObject());
}

void C_StripMove::LateDestroySplash() {
    ReturnPooled(splashBrokenGrrenStrip.get());
}

void C_StripMove::OnTriggerEnter2D(engine::Collider2D* other) {
    if (m_ended || !other) return;
    const std::string tag = other->gameObject()->tag();
    if (tag == "Personage") {
        if (!ShotInPlayer.empty()) ShotInPlayer.Raise();
        Destroy();
    }
    if (tag == "Aura") {
        if (!ShotInAura.empty()) ShotInAura.Raise();
        splashBrokenGrrenStrip = PoolManager::GetObject("SpikyExplosion", transform()->position());
        // The return outlives the vine, which is gone when it fires.
        engine::Ref<engine::GameObject> splash = splashBrokenGrrenStrip;
        GameTweens::DelayedCall(kSplashSeconds, [splash] { ReturnPooled(splash.get()); });
        Destroy();
    }
}
