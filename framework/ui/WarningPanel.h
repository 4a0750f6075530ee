#pragma once
// A message box made from the template "WarningPanel" under the service canvas: a title, a message, accept
// and cancel buttons, a toggle, an image, a progress indicator (endless or filled) and a reaction to clicks
// on the dimmed background. Several can be open; the newest is the current one (the agent). Setters chain.
// Without the template the panel is a bare component on the service container that shows nothing.
#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/IEnumerator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/AgentObject.h"
#include "framework/core/IOrderedView.h"

#include <memory>
#include <string>

namespace KWB {

class WarningPanel : public AgentObject<WarningPanel>,
                     public IOrderedView,
                     public engine::IPointerClickHandler {
public:
    using Action = engine::Delegate<void()>;
    using ToggleAction = engine::Delegate<void(bool)>;
    static constexpr const char* prefab_path = "WarningPanel";

    /// Bounces the indicator's fill between empty and full, flipping it at each end.
    class EndlessIndicatorAction : public engine::IEnumerator {
    public:
        explicit EndlessIndicatorAction(engine::Image* fill) : fillImage(fill) {}
        bool MoveNext() override;
        engine::Ref<engine::Image> fillImage;

    private:
        int m_lastEnd = 0; ///< -1 after the empty end, 1 after the full end
    };

    /// Whether a current panel exists.
    static bool IsShown() { return agent() != nullptr; }
    /// Opens a new panel (the current one stays open but is no longer current).
    static WarningPanel* Show(bool layer_above_fade, bool isOrderedView);
    static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool isOrderedView);
    static WarningPanel* ShowUpdateApplication();
    /// The current panel unchanged when there is one, else a new try-later box.
    static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
    static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink);
    /// Closes the current panel, when there is one.
    static void Hide();

    WarningPanel* SetTitle(const std::string& message);
    WarningPanel* SetMessage(const std::string& message);
    WarningPanel* OnAccept(Action on_accept, bool close_on_accept);
    WarningPanel* OnCancel(Action on_cancel, bool cloase_on_cancel);
    WarningPanel* OnFadeClick(Action on_fade_click, bool close_on_click);
    WarningPanel* SetToggle(const std::string& toggle_message, ToggleAction on_toggle, bool def_value);
    bool TryGetToggleValue(bool& value) const;
    WarningPanel* SetImage(std::shared_ptr<engine::Sprite> sprite);
    WarningPanel* SetEndlessProgress(bool with_rotation);
    /// Shows the indicator filled to `percent` (0..1); a failure is logged and changes nothing.
    void SetProgress(float percent);
    void HideProgressIndicator();
    /// Closes after `delay` seconds of unscaled time (between -10 and 0: next frame; -10 or less: never).
    WarningPanel* HideMessage(float delay);
    /// Closes now: the trigger "Hide", then the object goes 0.5 s of real time later. Once only.
    void HideMessage();

    void OnVisibilityChanged(bool param) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void Update() override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Text> tigle_text;
    engine::Ref<engine::Text> warning_text;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> toggle_text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> process_indicator;
    engine::Ref<engine::Button> accept_button;
    engine::Ref<engine::Button> cancel_button;
    engine::Event<> click_on_fade;
    bool is_empty_prefab = false;
    bool endless_process_enabled = false;
    float close_delay = -20;
    bool disposed = false;

private:
    Action hideAction();
    void OnAcceptUpdate();
    void StopEndless();
    void CloseNow();
};

} // namespace KWB
