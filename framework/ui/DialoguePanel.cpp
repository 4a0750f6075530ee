/*
 * Drives a panel's visibility through ShowPannel, which records the wanted state, stops a running
 * tween and then either snaps or animates. Opening links the panel to the ordered views and
 * switches its objects on before growing; closing shrinks first and leaves unlinking and switching
 * off to DeactivateView on completion. `pannelVisible` therefore holds the target state, not what
 * is on screen during a tween.
 */
#include "framework/ui/DialoguePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/ui/DoSmoothInstruction.h"

#include <memory>

namespace KWB {

bool DialoguePanel::gone() const {
    return destroyPending() || !gameObject() || gameObject()->destroyPendingFlag();
}

// Runs before OnEnable, which needs `blocker_handler` to subscribe; a blocker without a click
// handler is given one.
void DialoguePanel::Awake() {
    if (!blocker) return;
    auto* handler = blocker->GetComponent<PointerClickHandler>();
    if (!handler) handler = blocker->AddComponent<PointerClickHandler>();
    blocker_handler = engine::Ref<PointerClickHandler>(handler);
}

void DialoguePanel::Start() {
    ShowPannel(false, false);
}

void DialoguePanel::OnEnable() {
    if (blocker_handler)
        blocker_handler->click.Add(PointerClickHandler::ClickAction(this, &DialoguePanel::BlockerClick));
}

void DialoguePanel::OnDisable() {
    // Removal names the same object and method pair that OnEnable added.
    if (blocker_handler)
        blocker_handler->click.Remove(PointerClickHandler::ClickAction(this, &DialoguePanel::BlockerClick));
    if (pannelVisible) DestroyLink();
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

// Clicks are ignored until the time set by ShowPannel has passed, so the click that opened the
// panel or one during the tween cannot close it.
void DialoguePanel::BlockerClick(engine::PointerEventData*) {
    if (timeAllowBlocker < engine::Time::unscaledTime()) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() {
    ShowPannel(false, true);
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // At time 10.0 with a duration of 0.2 and a frame of 0.016, blocker clicks count only after
    // 10.216.
    timeAllowBlocker = engine::Time::unscaledTime() + anim_duration + engine::Time::unscaledDeltaTime();
    if (gone()) return;
    // A shrink still running would end in DeactivateView and switch off a panel that has just been
    // reopened.
    if (showRoutine) {
        StopCoroutine(showRoutine);
        showRoutine = {};
    }
    if (!use_tween) {
        NoTweenAction(param);
    } else if (param) {
        CreateLink();
        ActivatePanelObjects(true);
        TweenAnimation(true, nullptr);
    } else {
        TweenAnimation(false, Action(this, &DialoguePanel::DeactivateView));
    }
}

// `complete` runs on the early exits too, so a hide that cannot animate still unlinks and
// deactivates. The tween starts from the current scale, which lets an interrupted shrink turn
// round without a jump.
void DialoguePanel::TweenAnimation(bool show, Action complete) {
    if (gone() || !pannel) {
        if (complete) complete();
        return;
    }
    const engine::Vector3 end = show ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
    if (!gameObject()->activeInHierarchy()) {
        // No routine runs on an inactive object: arrive at once.
        pannel->localScale(end);
        if (complete) complete();
        return;
    }
    // The routine keeps its own reference and tests it on each step, because the panel may be
    // destroyed during the tween.
    engine::Ref<engine::RectTransform> target = pannel;
    auto move = std::make_shared<DoSmoothInstruction>(pannel->localScale(), end, anim_duration,
                                                      [target](engine::Vector3 v) {
                                                          if (target) target->localScale(v);
                                                      });
    move->SetUnscaleTime(true);
    if (complete) move->OnComplete([complete] { complete(); });
    showRoutine = StartCoroutine(move);
}

void DialoguePanel::NoTweenAction(bool show) {
    if (gone()) return;
    if (pannel) pannel->localScale(show ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0));
    if (show)
        CreateLink();
    else
        DestroyLink();
    ActivatePanelObjects(show);
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    if (pannel) pannel->gameObject()->SetActive(param);
    if (blocker) blocker->SetActive(param);
    if (!OnVisibleChanged.empty()) OnVisibleChanged(param);
}

// With `disable_on_overlap_view` a covered panel closes for good, and uncovering does nothing.
// Otherwise only its objects are switched; `pannelVisible` and the link stay, so it can come back.
void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view)
        ActivatePanelObjects(visible);
    else if (!visible)
        ShowPannel(false, true);
}

} // namespace KWB
