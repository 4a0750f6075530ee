/*
 * Runs a tapped piece from the press through a delayed take-off and a flight to the landing. The
 * press takes the controller's canTap, the take-off also clears canDrug, and both come back on
 * landing or when no place is found. The middle steps act on itemBeginTapable and fall back to
 * this piece when that reference is dead. Two kinds of event go out: one at take-off, one after
 * landing.
 */
#include "game/dress/TapablePersOff.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/C_LevelControllerOff.h"
#include "game/dress/DragablePersOff.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

void TapablePersOff::Awake() {
    (void)s_reset;
    // The hero is copied once; without a controller the field keeps its default, and a later
    // change of hero does not reach this piece.
    if (C_Game_Controller* gc = C_Game_Controller::Instance()) currentHero = gc->currentHero;
}

void TapablePersOff::OnEnable() {
    DragablePersOff::StopMove += Callback(this, &TapablePersOff::On_StopMove);
}

void TapablePersOff::OnDisable() {
    DragablePersOff::StopMove -= Callback(this, &TapablePersOff::On_StopMove);
}

void TapablePersOff::On_StopMove() {
    GameTweens::KillAll(false);
}

void TapablePersOff::OnPointerDown(engine::PointerEventData&) {
    // These lookups run on each press, even one that is refused below, so the take-off works with
    // the objects tagged at that moment.
    sprite = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    body = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("Body"));
    head = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("Head"));
    C_LevelControllerOff* lc = C_LevelControllerOff::Instance();
    if (!lc || !lc->canTap) return;
    lc->canTap = false;
    itemBeginTapable = engine::Ref<TapablePersOff>(this);
    startPosition = transform()->localPosition();
    startParent = engine::Ref<engine::Transform>(transform()->parent());
    GameTweens::DelayedCall(kWait, [self = engine::Ref<TapablePersOff>(this)] {
        if (self.alive()) self->TakeOff();
    });
}

// Runs after the wait. The order matters: the piece is shown and sized first, then its removal is
// announced, then it flies.
void TapablePersOff::TakeOff() {
    if (C_LevelControllerOff* lc = C_LevelControllerOff::Instance()) {
        lc->canTap = false;
        lc->canDrug = false;
    }
    if (sprite.alive()) sprite->enabled(true);
    bool isMask = DragablePersOff::IsMask(gameObject()->name());
    // Only the x scale takes kWideMaskX; y and z are set to 1, whatever they were before.
    if (isMask && DragablePersOff::WidensMask(currentHero) && itemBeginTapable.alive())
        itemBeginTapable->transform()->localScale({DragablePersOff::kWideMaskX, 1, 1});
    // Raised before Move, so listeners hear of the removal even when no place is found and the
    // flight never starts.
    PostEventTookOff();
    Move(isMask ? head.get() : body.get());
}

void TapablePersOff::PostEventTookOff() {
    TapablePersOff* piece = itemBeginTapable.alive() ? itemBeginTapable.get() : this;
    // The match is exact: "body" raises BodyTookOff, "mask" raises MaskTookOff, and any other name
    // raises neither.
    const std::string& name = piece->gameObject()->name();
    if (name == "body") BodyTookOff.Raise();
    if (name == "mask") MaskTookOff.Raise();
}

void TapablePersOff::Move(engine::GameObject* target) {
    TapablePersOff* piece = itemBeginTapable.alive() ? itemBeginTapable.get() : this;
    if (!target) {
        engine::Log::Warning("TapablePersOff: no place tagged for \"" + piece->gameObject()->name() + "\"");
        // Without a flight there is no landing to restore the flags, so it is done here.
        if (C_LevelControllerOff* lc = C_LevelControllerOff::Instance()) {
            lc->canDrug = true;
            lc->canTap = true;
        }
        itemBeginTapable.reset();
        return;
    }
    // The callback is bound to the piece that flies, so Landed switches off that piece's own
    // sprite and collider.
    GameTweens::Join(engine::tween::Move(piece->transform(), target->transform()->position(), kFlight))
        .OnComplete(
            [self = engine::Ref<TapablePersOff>(piece), place = engine::Ref<engine::GameObject>(target)] {
                if (self.alive()) self->Landed(place.get());
            });
}

void TapablePersOff::Landed(engine::GameObject* target) {
    if (C_LevelControllerOff* lc = C_LevelControllerOff::Instance()) {
        lc->canDrug = true;
        lc->canTap = true;
    }
    // The place may have been destroyed during the flight; the piece is still hidden and reported.
    if (target)
        if (auto* r = target->GetComponent<engine::SpriteRenderer>()) r->enabled(true);
    if (sprite.alive()) sprite->enabled(false);
    // A landed piece takes no more touches.
    if (auto* col = GetComponent<engine::BoxCollider2D>()) col->enabled(false);
    PostEvent(gameObject()->name());
    itemBeginTapable.reset();
}

void TapablePersOff::PostEvent(const std::string& nameItem) {
    // A name the controller refuses to count is not reported; with no controller every landing is.
    if (auto* lc = C_LevelControllerOff::Instance(); lc && !lc->CountPiece(nameItem)) return;
    ItemInPos.Raise(nameItem);
}
