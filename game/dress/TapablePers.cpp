/*
 * Carries a tapped piece through a chain of callbacks: press, delayed call, flight, landing,
 * events. The controller's canTap locks the chain: the press takes it, and landing or a missing
 * slot gives it back. itemBeginTapable is shared by the class and names the piece under way, so
 * the event step can read its name.
 */
#include "game/dress/TapablePers.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/C_LevelController.h"
#include "game/dress/DragablePers.h"
#include "game/flow/GameTweens.h"

engine::Event<>& TapablePers::ShowEvent(DressEvent e) {
    return DressEventOf<TapablePers>(e);
}

void TapablePers::Awake() {
    (void)s_reset;
    sprite = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    body = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag(DressPieces::kBodyTag));
    head = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag(DressPieces::kHeadTag));
}

void TapablePers::OnEnable() {
    DragablePers::StopMove += Callback(this, &TapablePers::On_StopMove);
}

void TapablePers::OnDisable() {
    DragablePers::StopMove -= Callback(this, &TapablePers::On_StopMove);
}

void TapablePers::On_StopMove() {
    GameTweens::KillAll(false);
}

void TapablePers::OnPointerDown(engine::PointerEventData&) {
    C_LevelController* lc = C_LevelController::Instance();
    if (!lc || !lc->canTap || !lc->canDress) return;
    lc->canTap = false;
    itemBeginTapable = engine::Ref<TapablePers>(this);
    startPosition = transform()->localPosition();
    startParent = engine::Ref<engine::Transform>(transform()->parent());
    // The callback holds a Ref and tests it, because the piece can be destroyed during the wait.
    // canDrug is not touched until the flight starts.
    GameTweens::DelayedCall(kWait, [self = engine::Ref<TapablePers>(this)] {
        if (!self.alive()) return;
        self->Move(DressPieces::IsMask(self->gameObject()->name()) ? self->head.get() : self->body.get());
    });
}

// A null target ends the tap here: the lock taken at the press is released, or no further tap
// would be accepted.
void TapablePers::Move(engine::GameObject* target) {
    C_LevelController* lc = C_LevelController::Instance();
    if (!target) {
        engine::Log::Warning("TapablePers: no slot tagged for \"" + gameObject()->name() + "\"");
        if (lc) lc->canTap = true;
        itemBeginTapable.reset();
        return;
    }
    if (lc) lc->canDrug = false;
    // The slot's position is read once, at the start, so the flight does not follow a slot that
    // moves.
    GameTweens::Join(engine::tween::Move(transform(), target->transform()->position(), kFlight))
        .OnComplete([self = engine::Ref<TapablePers>(this), slot = engine::Ref<engine::GameObject>(target)] {
            if (self.alive()) self->Landed(slot.get());
        });
}

void TapablePers::Landed(engine::GameObject* target) {
    // The flags are restored before anything else, even if the slot vanished during the flight.
    if (C_LevelController* lc = C_LevelController::Instance()) {
        lc->canDrug = true;
        lc->canTap = true;
    }
    if (target)
        if (auto* r = target->GetComponent<engine::SpriteRenderer>()) r->enabled(false);
    if (sprite.alive()) sprite->enabled(false);
    // A landed piece takes no more touches.
    if (auto* col = GetComponent<engine::BoxCollider2D>()) col->enabled(false);
    // Must come before the reset below, since PostEvent reads itemBeginTapable; it also
    // dereferences the slot, hence the test.
    if (target) PostEvent(target);
    itemBeginTapable.reset();
}

void TapablePers::PostEvent(engine::GameObject* target) {
    TapablePers* piece = itemBeginTapable.alive() ? itemBeginTapable.get() : this;
    // The row depends on both the piece's name and the slot's tag; without a match no event goes
    // out and nothing is counted.
    const DressPieceRow* row = DressPieces::Find(piece->gameObject()->name(), target->tag());
    if (!row) return;
    // A refused count stops all the events, while a missing controller lets them through.
    if (auto* lc = C_LevelController::Instance(); lc && !lc->CountPiece(std::string(row->piece))) return;
    ShowEvent(row->show).Raise();
    if (row->hide) ShowEvent(*row->hide).Raise();
    RacconOneItemDressed.Raise(std::string(row->piece));
}
