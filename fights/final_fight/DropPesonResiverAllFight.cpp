/*
 * Decides what a dropped card does to this slot, using the card that the drag side left in
 * itemBeginDragged. An empty slot takes the card, while an occupied one compares both cards'
 * figure and first-drag state to swap, replace or ignore. IDpos is updated along with the parent
 * before TakePos is raised.
 */
#include "fights/final_fight/DropPesonResiverAllFight.h"

#include "fights/final_fight/ColourController.h"
#include "fights/final_fight/DragablePersAllFight.h"

#include <utility>

void DropPesonResiverAllFight::place(engine::GameObject* card, engine::Transform* where) {
    card->transform()->SetParent(where, false);
    card->transform()->localPosition({0, 0, 0});
    if (auto* cc = card->GetComponent<ColourController>()) cc->isStandOnPos = true;
}

void DropPesonResiverAllFight::OnDrop(engine::PointerEventData&) {
    (void)s_reset;
    engine::GameObject* card = DragablePersAllFight::itemBeginDragged.get();
    if (!card) return;
    auto* dragged = card->GetComponent<ColourController>();
    if (!dragged) return;
    engine::Transform* slot = transform();
    if (slot->childCount() == 0) {
        dragged->IDpos = IDPos;
        place(card, slot);
        TakePos.Raise();
        StandInPosition.Raise(card->tag());
        return;
    }
    engine::GameObject* standingCard = slot->GetChild(0)->gameObject();
    auto* standing = standingCard->GetComponent<ColourController>();
    if (!standing || standingCard == card) return;
    if (standing->hasFigure() && dragged->hasFigure() && !dragged->isFirstDrag && !standing->isFirstDrag) {
        // Read before place moves the dragged card; afterwards its parent would be this slot and
        // both cards would end up here.
        engine::Transform* before = card->transform()->parent();
        place(card, slot);
        place(standingCard, before);
        std::swap(dragged->IDpos, standing->IDpos);
        TakePos.Raise();
    } else if (standing->hasFigure() && !dragged->hasFigure() && !standing->isFirstDrag &&
               dragged->isFirstDrag) {
        dragged->IDpos = standing->IDpos;
        standing->ReturnToUpPosition();
        if (auto* d = standingCard->GetComponent<DragablePersAllFight>()) d->candrug = true;
        // The fresh card has no figure yet; its own OnEndDrag makes one after this drop.
        place(card, slot);
        TakePos.Raise();
    }
}
