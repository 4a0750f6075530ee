/*
 * Fades and scales a crater into the street where something fell, then bursts it once and removes
 * it. Appear must follow Awake, which finds the sprite it fades, and it also starts the hint-hand
 * count.
 */
#include "levels/playground/Krater.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"

void Krater::Awake() {
    Sr = GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* kick = transform()->Find("krater_kick")) Crash = kick->gameObject();
    Coll = GetComponent<engine::Collider2D>();
}

void Krater::Appear(engine::Transform* tra, float y) {
    if (tra) {
        // Taking the parent of tra makes the crater travel with the same layer; the world position
        // is set afterwards, with y as the street height.
        transform()->SetParent(tra->parent(), true);
        transform()->position({tra->position().x, y, 0});
    }
    engine::Log::Info("POS " + Format(transform()->position()));
    engine::Vector3 lp = transform()->localPosition();
    // Depth is local to the new parent, so it is set last and replaces the world z of 0.
    lp.z = -8;
    transform()->localPosition(lp);
    if (Sr) GameTweens::Join(engine::tween::Fade(Sr.get(), 1, 0.2f));
    GameTweens::Join(engine::tween::Scale(transform(), engine::Vector3(1, 1, 1), 0.2f)
                         .WithEase(engine::tween::Ease::InCirc));
    beginHand();
}

void Krater::Explode() {
    if (!burst()) return;
    if (Sr) GameTweens::Join(engine::tween::Fade(Sr.get(), 0, 0.2f));
    if (Crash) Crash->SetActive(true);
    engine::Ref<engine::GameObject> obj(gameObject());
    // The 0.5 s delay outlasts the 0.2 s fade. The reference is checked because the crater may be
    // gone by then.
    GameTweens::DelayedCall(0.5f, [obj] {
        if (obj) engine::Object::Destroy(obj.get());
    });
    KWB::AudioController::PlaySound("mt_kill", KWB::StreamGroup::FX, 1, false);
}
