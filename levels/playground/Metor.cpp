/*
 * Carries a meteor from sizing to removal. Init sets its scale and mass, Fall wakes the body and
 * gives it spin, and a contact, a hazard call or the end of the level's time leads into
 * CrashMeteor. That method reports the crash through the shared event, plays its effects and hands
 * the object to LateDestroy.
 */
#include "levels/playground/Metor.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PlaygroundController.h"

namespace {
void Fx(const char* name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}
} // namespace

void Metor::Init(float _Y1, float _Y2, float _MaxScale) {
    MaxScale = _MaxScale;
    Y1 = _Y1;
    Y2 = _Y2;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        if (MaxScale <= 0.8f) body->gravityScale(1);
        // The factor applies to the body's current mass, so a second Init would compound it; a
        // mass of 1 at scale 0.8 becomes 1.6.
        body->mass(2 * body->mass() * MaxScale);
    }
    transform()->localScale({MaxScale, MaxScale, MaxScale});
}

void Metor::Fall() {
    m_falling = true;
    gameObject()->SetActive(true);
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->isKinematic(false);
    body->AddTorque(static_cast<float>(engine::Random::Range(30, 120)));
    body->angularVelocity(static_cast<float>(engine::Random::Range(-800, -300)));
}

void Metor::OnEnable() {
    PlaygroundController::BossTime += PlaygroundController::CallBack(this, &Metor::TimeUp);
}

void Metor::OnDisable() {
    PlaygroundController::BossTime -= PlaygroundController::CallBack(this, &Metor::TimeUp);
}

void Metor::TimeUp() {
    // m_falling keeps a meteor that is enabled but not yet dropped out of the clearing.
    if (m_falling) CrashMeteor(false);
}

void Metor::OnCollisionEnter2D(engine::Collision2D& c) {
    CrashMeteor(c.gameObject && c.gameObject->CompareTag("Ground"));
}

void Metor::CrashMeteor(bool grounded) {
    if (isCrashed) return;
    // Set before anything else, so a contact and the hero's own call in the same step raise one
    // Crash.
    isCrashed = true;
    if (Coll) Coll->enabled(false);
    KWB::Vibration::Vibrate(30);
    const bool big = MaxScale > 1;
    if (grounded) {
        Crash.Raise(transform(), MaxScale, big);
        Fx(big ? "mt_boom_big" : "Space-shap-trash");
        if (!MeteorSprite) {
            LateDestroy();
            return;
        }
        engine::Ref<Metor> self(this);
        GameTweens::Join(engine::tween::Fade(MeteorSprite.get(), 0, 0.1f)
                             .WithEase(engine::tween::Ease::InCubic)
                             .OnComplete([self] {
                                 if (self) self->LateDestroy();
                             }));
        return;
    }
    // An air crash passes false for the crater even at a scale above 1.
    Crash.Raise(transform(), MaxScale, false);
    Fx("Space-shap-trash");
    gameObject()->SetActive(false);
    LateDestroy();
}

void Metor::LateDestroy() {
    engine::Ref<engine::GameObject> obj(gameObject());
    GameTweens::DelayedCall(0.3f, [obj] {
        if (obj) engine::Object::Destroy(obj.get());
    });
}
