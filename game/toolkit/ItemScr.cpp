/*
 * Turns finger presses into TappedObject events and plays the item's animations. The subscription
 * lasts while the component is enabled, and `winner` silences taps for good, as nothing here sets
 * it back. Animation callbacks run after their method has returned, so they hold Ref handles and
 * look their objects up again instead of keeping raw pointers.
 */
#include "game/toolkit/ItemScr.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace tween = engine::tween;
using engine::gestures::FingerEvents;
using FingerHandler = engine::Delegate<void(engine::gestures::Finger&)>;

engine::Event<std::string, ItemScr*> ItemScr::TappedObject;

namespace {

const bool kReset = engine::StaticReset::Register([] { ItemScr::TappedObject.Clear(); });

} // namespace

void ItemScr::Awake() {
    Rend = GetComponent<engine::SpriteRenderer>();
}

void ItemScr::OnEnable() {
    FingerEvents::OnFingerDown += FingerHandler(this, &ItemScr::OnFingerDown);
}

void ItemScr::OnDisable() {
    FingerEvents::OnFingerDown -= FingerHandler(this, &ItemScr::OnFingerDown);
}

void ItemScr::OnFingerDown(engine::gestures::Finger& finger) {
    if (winner) return;
    engine::RaycastHit hit;
    // The cast keeps the mask's bits: the default, every bit but bit 2, becomes -5.
    if (!engine::Physics::Raycast(finger.GetRay(), hit, engine::Physics::Infinity,
                                  static_cast<std::int32_t>(LayerMask.value)))
        return;
    // The item is passed along with its name, so that a listener can tell apart items showing the
    // same sprite.
    if (hit.collider->gameObject() == gameObject()) TappedObject.Raise(Name, this);
}

void ItemScr::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* r = Rend.get()) r->sprite(sprite);
    if (sprite) Name = sprite->name();
}

void ItemScr::ChangeTo(std::shared_ptr<engine::Sprite> sprite) {
    engine::SpriteRenderer* r = Rend.get();
    if (!r) return;
    engine::Ref<ItemScr> self(this);
    tween::Fade(r, 0, 0.5f).OnComplete([self, sprite] {
        ItemScr* item = self.get();
        engine::SpriteRenderer* rend = item ? item->Rend.get() : nullptr;
        if (!rend) return;
        // The swap, move and rescale happen once the fade to alpha 0 is complete, so the jump is
        // not seen. Name changes only here, which means a tap during the fade-out still reports
        // the old one. A null sprite leaves Name as it was.
        rend->sprite(sprite);
        item->transform()->localPosition({0, 0, 0});
        item->transform()->localScale({1.5f, 1.5f, 1.5f});
        if (sprite) item->Name = sprite->name();
        tween::Fade(rend, 1, 0.5f);
    });
}

void ItemScr::ShowFinger() {
    engine::GameObject* finger = Finger.get();
    if (!finger || isFingerShown) return;
    finger->SetActive(true);
    isFingerShown = true;
    engine::Ref<ItemScr> self(this);
    tween::Tweens::DelayedCall(1.5f, [self] {
        ItemScr* item = self.get();
        if (!item) return;
        // The finger object may have gone before the item does, so it is checked separately; the
        // flag is cleared either way, or ShowFinger would never work again.
        if (engine::GameObject* f = item->Finger.get()) f->SetActive(false);
        item->isFingerShown = false;
    }).WithTarget(this);
}

void ItemScr::Winner(float time) {
    winner = true;
    engine::Transform* t = transform();
    engine::Ref<engine::Transform> target(t);
    // The goal is taken from the height at the time of the call: from local y 1 the item rises to
    // 3, and a second call would add 2 to wherever it then stands.
    tween::MoveLocalY(t, t->localPosition().y + 2, time).OnStart([target, time] {
        engine::Transform* tr = target.get();
        if (!tr) return;
        // FastBeyond360 makes the tween go through the full turn; a shortest-path rotation to 360
        // degrees would not move at all.
        tween::Rotate(tr, {0, 0, 360}, time, tween::RotateMode::FastBeyond360);
        tween::Scale(tr, 2.f, time / 2).WithEase(tween::Ease::OutBounce);
    });
}
