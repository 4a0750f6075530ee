#pragma once
// A panel that grows out of nothing over a full-screen blocker and shrinks back when the blocker is clicked.
// Grows and shrinks run on unscaled time. Its objects are active from the start of a grow until the end of a
// shrink; OnVisibleChanged reports each switch. Panels with external links join the ordered views while
// shown; a covered panel shrinks away (disable_on_overlap_view) or is switched off until uncovered.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/IOrderedView.h"
#include "framework/ui/PointerClickHandler.h"

namespace KWB {

class DialoguePanel : public engine::Behaviour, public IOrderedView {
public:
    using Action = engine::Delegate<void()>;

    engine::Event<bool> OnVisibleChanged;
    engine::Ref<engine::RectTransform> pannel;
    engine::Ref<engine::GameObject> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;
    bool disable_on_overlap_view = true;
    int order_of_view = 0;
    bool pannelVisible = false;
    engine::Ref<PointerClickHandler> blocker_handler;
    float timeAllowBlocker = 0;
    engine::Coroutine showRoutine;

    bool isVisible() const { return pannelVisible; }
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { ShowPannel(!pannelVisible, true); }
    void CreateLink();
    void DestroyLink();

    void OnVisibilityChanged(bool visible) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnBlockerClick();
    virtual void ShowPannel(bool param, bool use_tween);
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);
    void DeactivateView();
    /// Destroyed, or its object is on the way out.
    bool gone() const;

private:
    void BlockerClick(engine::PointerEventData* data);
};

} // namespace KWB
