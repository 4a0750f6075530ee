/*
 * Takes a dragged dress-off piece onto its matching place and reports it through ItemInPos. OnDrop
 * makes its checks without changing the piece, then SetParent adopts it. The changed parent is
 * what DragablePersOff::OnEndDrag uses to tell a taken piece from a refused one.
 */
#include "game/dress/DropPesonResiverOff.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/C_LevelControllerOff.h"
#include "game/dress/DragablePersOff.h"

engine::GameObject* DropPesonResiverOff::itemPosition() const {
    auto* t = transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void DropPesonResiverOff::OnDrop(engine::PointerEventData&) {
    (void)s_reset;
    if (itemPosition() || !DragablePersOff::itemBeginDragged.alive()) return;
    const std::string& name = DragablePersOff::itemBeginDragged->gameObject()->name();
    const std::string& tag = gameObject()->tag();
    // A "body" dropped on a "Head" place stops here, before CountPiece gets its name.
    if (!((name == "body" && tag == "Body") || (name == "mask" && tag == "Head"))) return;
    // A piece name counts once per visit.
    if (auto* lc = C_LevelControllerOff::Instance(); lc && !lc->CountPiece(name)) return;
    SetParent(name);
}

void DropPesonResiverOff::SetParent(const std::string& nameDragableItem) {
    engine::GameObject* piece = DragablePersOff::itemBeginDragged->gameObject();
    // The press that began the drag had closed taps; a piece put away opens them again.
    if (auto* lc = C_LevelControllerOff::Instance()) lc->canTap = true;
    if (auto* col = piece->GetComponent<engine::BoxCollider2D>()) col->enabled(false);
    piece->SetActive(false);
    piece->transform()->SetParent(transform(), true);
    // The piece itself is now inactive, so the place's own sprite stands in for it.
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->enabled(true);
    // Raised last, so a listener already finds the piece adopted and tapping open.
    ItemInPos.Raise(std::string(nameDragableItem));
}
