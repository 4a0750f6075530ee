/*
 * Lets a dress-off piece be dragged off the figure, using the took-off and back-off events to keep
 * the drawn part in step with the piece's own sprite. Drop places learn the piece from the static
 * itemBeginDragged, and a changed parent at the end of the drag shows that one took it. A refused
 * piece flies home with dragging and tapping closed, then announces its return and hides itself.
 */
#include "game/dress/DragablePersOff.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/C_LevelControllerOff.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

void DragablePersOff::Awake() {
    (void)s_reset;
    if (C_Game_Controller* gc = C_Game_Controller::Instance()) currentHero = gc->currentHero;
    // Home is fixed once here and not at each drag, so every flight back ends where the piece lay
    // on waking.
    startPosition = transform()->position();
    sprite = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    boxCol = engine::Ref<engine::BoxCollider2D>(GetComponent<engine::BoxCollider2D>());
    isCanDrag = true;
}

bool DragablePersOff::Allowed() {
    C_LevelControllerOff* lc = C_LevelControllerOff::Instance();
    return lc && lc->canDrug;
}

// Compares whole names, unlike IsMask: "mask" raises MaskTookOff, while a name such as "mask2"
// passes IsMask but raises neither event.
void DragablePersOff::PostEventTookOff(std::string_view name) {
    if (name == "body") BodyTookOff.Raise();
    if (name == "mask") MaskTookOff.Raise();
}

void DragablePersOff::PostEventBackOff() {
    const std::string& name = gameObject()->name();
    if (name == "body") BodyBackOff.Raise();
    if (name == "mask") MaskBackOff.Raise();
}

void DragablePersOff::OnBeginDrag(engine::PointerEventData&) {
    if (!Allowed()) return;
    StopMove.Raise();
    if (sprite.alive()) sprite->enabled(true);
    if (boxCol.alive()) boxCol->enabled(false);
    itemBeginDragged = engine::Ref<DragablePersOff>(this);
    startParent = engine::Ref<engine::Transform>(transform()->parent());
    if (IsMask(gameObject()->name()) && WidensMask(currentHero)) {
        // Saved before widening, since the landing callback restores it under the same condition.
        // The scale is replaced, not multiplied: x becomes 1.5 whether it was 1 or 2.
        startScale = transform()->localScale();
        transform()->localScale({kWideMaskX, 1, 1});
    }
    PostEventTookOff(gameObject()->name());
}

void DragablePersOff::OnDrag(engine::PointerEventData& e) {
    if (!Allowed()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !itemBeginDragged.alive()) return;
    engine::Vector3 w = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
    itemBeginDragged->transform()->position({w.x, w.y, 0});
}

void DragablePersOff::OnEndDrag(engine::PointerEventData&) {
    if (!Allowed() || !itemBeginDragged.alive()) return;
    if (transform()->parent() != startParent.get()) {
        isCanDrag = false;
        return;
    }
    C_LevelControllerOff* lc = C_LevelControllerOff::Instance();
    // MoveBack doesn't close these two flags itself, so they are cleared before the call; its
    // completion sets them again.
    lc->canDrug = false;
    lc->canTap = false;
    MoveBack();
    if (boxCol.alive()) boxCol->enabled(true);
}

void DragablePersOff::MoveBack() {
    if (!itemBeginDragged.alive()) return;
    DragablePersOff* piece = itemBeginDragged.get();
    engine::Transform* t = piece->transform();
    // Three units from home gives 3 * 0.1 = 0.3 s.
    float seconds = (piece->startPosition - t->position()).magnitude() * kBackSecondsPerUnit;
    GameTweens::Join(engine::tween::Move(t, piece->startPosition, seconds))
        .OnComplete([self = engine::Ref<DragablePersOff>(piece)] {
            // Dragging and tapping reopen even if the piece has died during the flight; only the
            // restoring steps below need it alive.
            if (C_LevelControllerOff* lc = C_LevelControllerOff::Instance()) {
                lc->canDrug = true;
                lc->canTap = true;
            }
            if (self.alive()) {
                self->PostEventBackOff();
                if (IsMask(self->gameObject()->name()) && WidensMask(self->currentHero))
                    self->transform()->localScale(self->startScale);
                if (self->sprite.alive()) self->sprite->enabled(false);
            }
            itemBeginDragged.reset();
        });
}
