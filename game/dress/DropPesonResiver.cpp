/*
 * Takes a dragged piece into a slot and announces it. OnDrop reads the piece from DragablePers,
 * matches it against the DressPieces rows and has the level controller count its name before
 * adopting it and raising the events. OnPointerDown serves a tapped piece whose name equals the
 * slot's and raises nothing.
 */
#include "game/dress/DropPesonResiver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/C_LevelController.h"
#include "game/dress/DragablePers.h"
#include "game/dress/TapablePers.h"

engine::Event<>& DropPesonResiver::ShowEvent(DressEvent e) {
    return DressEventOf<DropPesonResiver>(e);
}

engine::GameObject* DropPesonResiver::itemPosition() const {
    auto* t = transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void DropPesonResiver::OnDrop(engine::PointerEventData&) {
    (void)s_reset;
    if (itemPosition() || !DragablePers::itemBeginDragged.alive()) return;
    engine::GameObject* piece = DragablePers::itemBeginDragged->gameObject();
    const DressPieceRow* row = DressPieces::Find(piece->name(), gameObject()->tag());
    // Returns before CountPiece, so a drop on the wrong slot doesn't use up the piece's name.
    if (!row) return;
    // A piece name counts once per visit.
    if (auto* lc = C_LevelController::Instance(); lc && !lc->CountPiece(std::string(row->piece))) return;
    SetParent(piece);
    ShowEvent(row->show).Raise();
    if (row->hide) ShowEvent(*row->hide).Raise();
    // Raised last because the second piece makes C_RacconDressControl start the jump; the sprites
    // have been switched by then.
    RacconOneItemDressed.Raise(std::string(row->piece));
}

void DropPesonResiver::SetParent(engine::GameObject* piece) {
    if (auto* lc = C_LevelController::Instance()) lc->canTap = true;
    if (auto* col = piece->GetComponent<engine::BoxCollider2D>()) col->enabled(false);
    piece->SetActive(false);
    // The new parent both fills the slot, as itemPosition sees it, and tells
    // DragablePers::OnEndDrag that the piece was taken.
    piece->transform()->SetParent(transform(), true);
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->enabled(false);
}

void DropPesonResiver::OnPointerDown(engine::PointerEventData&) {
    if (itemPosition() || !TapablePers::itemBeginTapable.alive()) return;
    engine::GameObject* tapped = TapablePers::itemBeginTapable->gameObject();
    if (gameObject()->name() != tapped->name()) return;
    tapped->SetActive(false);
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->enabled(false);
}
