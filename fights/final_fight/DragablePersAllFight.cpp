/*
 * Turns pointer drags into card moves and decides on release what became of the card. OnBeginDrag
 * records the start position and parent in the ColourController, OnDrag follows the pointer, and
 * OnEndDrag compares the parent with the recorded ones. The static itemBeginDragged tells the slot
 * which card is coming, so it has to stay set until the slot's OnDrop has run.
 */
#include "fights/final_fight/DragablePersAllFight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "fights/final_fight/AllFightController.h"
#include "fights/final_fight/ColourController.h"

using Self = DragablePersAllFight;

void DragablePersAllFight::Awake() {
    (void)s_reset;
    colourController = engine::Ref<ColourController>(GetComponent<ColourController>());
}

void DragablePersAllFight::OnEnable() {
    AllFightController::DestroyAllBoss += engine::Delegate<void()>(this, &Self::StopDrag);
}

void DragablePersAllFight::OnDisable() {
    AllFightController::DestroyAllBoss -= engine::Delegate<void()>(this, &Self::StopDrag);
}

void DragablePersAllFight::OnBeginDrag(engine::PointerEventData&) {
    if (!candrug || !colourController) return;
    ColourController& cc = *colourController;
    cc.isStandOnPos = false;
    itemBeginDragged = engine::Ref<engine::GameObject>(gameObject());
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->enabled(false);
    cc.startPosition = transform()->localPosition();
    engine::Ref<engine::Transform> parent(transform()->parent());
    // A first drag starts in the row, so this parent is the place ReturnToUpPosition goes back to;
    // later drags start in a slot and must not overwrite it.
    if (cc.isFirstDrag) {
        cc.startParentUp = parent;
        cc.StopScale();
        cc.ResetScale();
    } else {
        cc.startParentRoad = parent;
    }
}

void DragablePersAllFight::OnDrag(engine::PointerEventData& e) {
    if (!candrug || !itemBeginDragged || !colourController) return;
    colourController->StopScale();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 w = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    // Both limits are exclusive: at x = -8 the card follows, at x = -7 it stays where it last was.
    if (w.x > kStripLeft && w.x < kStripRight) transform()->position({w.x, w.y, 0});
}

void DragablePersAllFight::OnEndDrag(engine::PointerEventData&) {
    if (candrug && itemBeginDragged && colourController) {
        ColourController& cc = *colourController;
        if (auto* box = GetComponent<engine::BoxCollider2D>()) box->enabled(true);
        // A slot that accepts the card re-parents it in OnDrop, so an unchanged parent means that
        // no slot took it.
        engine::Transform* parent = transform()->parent();
        if (cc.startParentUp && parent == cc.startParentUp.get()) {
            cc.DestroyLurra();
            cc.ResetScale();
            transform()->localPosition(cc.startPosition);
        } else if (cc.startParentRoad && parent == cc.startParentRoad.get()) {
            transform()->localPosition(cc.startPosition);
        } else if (cc.isFirstDrag && cc.Lurra) {
            cc.CreateLurra();
            cc.isFirstDrag = false;
        }
    }
    itemBeginDragged.reset();
}

engine::Routine DragablePersAllFight::MoveBack() {
    for (;;) {
        if (!colourController) co_return;
        engine::Transform* t = transform();
        const engine::Vector3 to = colourController->startPosition;
        const engine::Vector3 at = t->localPosition();
        if ((at - to).magnitude() <= 0.05f) {
            t->localPosition(to);
            co_return;
        }
        // Each frame covers a share of the remaining way, a fifth at 0.02 s per frame, so the
        // steps shrink and the 0.05 limit above has to end the slide.
        t->localPosition(engine::Vector3::Lerp(at, to, 10 * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}
