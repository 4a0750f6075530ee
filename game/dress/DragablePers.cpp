/*
 * Lets the pointer drag a dress-up piece and sends it home when no slot has adopted it. The static
 * itemBeginDragged names the piece from the start of the drag until it has flown back, and the
 * slots read it to learn what was dropped. A slot takes a piece by reparenting it, so an unchanged
 * parent at the end of the drag means refusal.
 */
#include "game/dress/DragablePers.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/dress/C_LevelController.h"
#include "game/flow/GameTweens.h"

void DragablePers::Awake() {
    (void)s_reset;
    boxCol = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
    isCanDrag = true;
}

bool DragablePers::Allowed() {
    C_LevelController* lc = C_LevelController::Instance();
    return lc && lc->canDrug && lc->canDress;
}

void DragablePers::OnBeginDrag(engine::PointerEventData&) {
    if (!Allowed()) return;
    StopMove.Raise();
    if (boxCol.alive()) boxCol->enabled(false);
    itemBeginDragged = engine::Ref<DragablePers>(this);
    startPosition = transform()->position();
    // Recorded before a drop can reparent the piece, because OnEndDrag compares the parent against
    // it.
    startParent = engine::Ref<engine::Transform>(transform()->parent());
}

void DragablePers::OnDrag(engine::PointerEventData& e) {
    if (!Allowed()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !itemBeginDragged.alive()) return;
    engine::Vector3 w = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    itemBeginDragged->transform()->position({w.x, w.y, 0});
}

void DragablePers::OnEndDrag(engine::PointerEventData&) {
    if (!Allowed()) return;
    C_LevelController::Instance()->canTap = true;
    if (!itemBeginDragged.alive()) return;
    if (itemBeginDragged->transform()->parent() == startParent.get()) {
        MoveBack();
        // The collider is on again during the flight, yet no new drag starts: MoveBack has just
        // cleared canDrug, which Allowed checks.
        if (boxCol.alive()) boxCol->enabled(true);
    } else {
        isCanDrag = false;
    }
}

void DragablePers::MoveBack() {
    if (!itemBeginDragged.alive()) return;
    if (C_LevelController* lc = C_LevelController::Instance()) {
        lc->canDrug = false;
        lc->canTap = false;
    }
    engine::Transform* t = itemBeginDragged->transform();
    engine::Vector3 to = itemBeginDragged->startPosition;
    // Time grows with distance, so the average speed is constant: 5 units away takes 5 * 0.1 = 0.5
    // s.
    float seconds = (to - t->position()).magnitude() * kBackSecondsPerUnit;
    GameTweens::Join(engine::tween::Move(t, to, seconds)).OnComplete([] {
        if (C_LevelController* lc = C_LevelController::Instance()) {
            lc->canDrug = true;
            lc->canTap = true;
        }
        itemBeginDragged.reset();
    });
}
