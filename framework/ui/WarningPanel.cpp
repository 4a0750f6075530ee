/*
 * Opens message boxes, fills them through chained setters and closes them again. Show makes a
 * fresh panel the agent, and the setters switch on the widgets they fill, returning quietly when
 * the template or the widget is missing. The buttons, the background click, the countdown in
 * Update and the static Hide lead to HideMessage, where `disposed` lets the closing run once.
 * CloseNow then destroys the object after the hide animation has had its time.
 */
#include "framework/ui/WarningPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/Utils.h"
#include "framework/localization/Languages.h"
#include "framework/ui/EndlessRotation.h"
#include "framework/ui/PointerClickHandler.h"

#include <stdexcept>

namespace KWB {

namespace {

using Lang = Languages::Language;

// A language without its own case gets the English text.
std::string PleaseWaitText(Lang lang) {
    switch (lang) {
    case Lang::Arabic:
        return "ارجوك انتظر";
    case Lang::Chinese:
        return "请耐心等待";
    case Lang::French:
        return "S'il vous plaît, attendez";
    case Lang::German:
        return "Warten Sie mal";
    case Lang::Italian:
        return "Attendere prego";
    case Lang::Polish:
        return "Proszę czekać";
    case Lang::Portuguese:
        return "Por favor aguarde";
    case Lang::Russian:
        return "Пожалуйста, подождите";
    case Lang::Spanish:
        return "Por favor espera";
    default:
        return "Please wait";
    }
}

void Activate(engine::Component* c) {
    if (c) c->gameObject()->SetActive(true);
}

} // namespace

// Never ends by itself: it returns true even without an image, so it runs until the panel's
// coroutines are stopped. The fill follows unscaled time and therefore moves while the game is
// paused; at 3.25 s PingPong gives 0.75 on the way down.
bool WarningPanel::EndlessIndicatorAction::MoveNext() {
    engine::Image* fill = fillImage.get();
    if (!fill) return true;
    float value = engine::Mathf::PingPong(engine::Time::unscaledTime(), 1);
    fill->fillAmount(value);
    // Flip once when an end is reached, so the fill grows from the other side on the next pass.
    int end = value < 0.01f ? -1 : (value > 0.99f ? 1 : 0);
    // Several frames can fall near the same end. With values 0.992, 0.998 and 0.993 just the first
    // flips the image, because `m_lastEnd` is 1 afterwards and stays so until the empty end is
    // met.
    if (end != 0 && end != m_lastEnd) {
        m_lastEnd = end;
        engine::Transform* t = fill->transform();
        t->localScale({-t->localScale().x, 1, 1});
    }
    return true;
}

// The agent is cleared first so that a new panel is made instead of the open one being taken
// again.
WarningPanel* WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    agent(nullptr);
    if (CheckUIAgent(prefab_path, !layer_above_fade) && agent()) {
        WarningPanel* p = agent();
        // A panel above the fade is not handed to the ordered views, whatever `isOrderedView`
        // says.
        if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(p, 0);
        if (p->animator) p->animator->SetTrigger("Show");
        return p;
    }
    agent(nullptr);
    // The bare component keeps the result non-null, so callers can chain setters without a test.
    WarningPanel* bare = ServiceContainer::AddComponent<WarningPanel>();
    bare->is_empty_prefab = true;
    return bare;
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

// Accepting does not close the box by itself (`false`); OnAcceptUpdate decides that for each
// platform.
WarningPanel* WarningPanel::ShowUpdateApplication() {
    bool russian = Languages::GetLanguage() == Lang::Russian;
    WarningPanel* p = Show(true, true);
    return p->SetMessage(russian ? "Пожалуйста обновите игру!" : "Please update!")
        ->SetTitle(russian ? "Вышло важное обновление!" : "Update is available!")
        ->OnAccept(Action(p, &WarningPanel::OnAcceptUpdate), false);
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // An open panel is returned whatever its message is, so repeated failures do not stack boxes.
    if (WarningPanel* current = agent()) return current;
    bool russian = Languages::GetLanguage() == Lang::Russian;
    return Show(russian ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                        : "Oh, something broken. Please try again later.",
                layer_above_fade, isOrderedView);
}

// A click on the background closes the box, without any further action.
WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    return Show(PleaseWaitText(Languages::GetLanguage()), layer_above_fade, externalLink)
        ->SetEndlessProgress(true)
        ->OnFadeClick(nullptr, true);
}

void WarningPanel::Hide() {
    if (WarningPanel* current = agent()) current->HideMessage();
}

// The cast picks the overload without arguments, since HideMessage(float) has the same name.
// OnCancel and OnFadeClick pass a newly built delegate to the removal, which relies on two
// delegates with the same object and method comparing equal.
WarningPanel::Action WarningPanel::hideAction() {
    return Action(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
}

// On Android the box stays open behind the market page; elsewhere it just closes.
void WarningPanel::OnAcceptUpdate() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        engine::Application::OpenURL(ConstSettings::GetApplicationMarketURL());
    else
        HideMessage();
}

WarningPanel* WarningPanel::SetTitle(const std::string& message) {
    if (is_empty_prefab || !tigle_text) return this;
    Activate(tigle_text.get());
    tigle_text->text(message);
    return this;
}

WarningPanel* WarningPanel::SetMessage(const std::string& message) {
    if (is_empty_prefab || !warning_text) return this;
    Activate(warning_text.get());
    warning_text->text(message);
    return this;
}

// Repeated calls add up: earlier handlers stay on the button. A second hide listener does no harm,
// because HideMessage returns once `disposed` is set.
WarningPanel* WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    if (is_empty_prefab || !accept_button) return this;
    Activate(accept_button.get());
    if (on_accept) accept_button->onClick().AddListener(std::move(on_accept));
    if (close_on_accept) accept_button->onClick().AddListener(hideAction());
    return this;
}

WarningPanel* WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    if (is_empty_prefab || !cancel_button) return this;
    Activate(cancel_button.get());
    if (on_cancel) cancel_button->onClick().AddListener(std::move(on_cancel));
    if (cloase_on_cancel) {
        // Removing before adding keeps a single hide listener however often this is called.
        cancel_button->onClick().RemoveListener(hideAction());
        cancel_button->onClick().AddListener(hideAction());
    }
    return this;
}

// Needs no widget, so it has no template check. The closing handler is taken out first, so a later
// call can withdraw it: after ShowPleaseWait, OnFadeClick(nullptr, false) stops background clicks
// from closing the box.
WarningPanel* WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    click_on_fade.Remove(hideAction());
    if (on_fade_click) click_on_fade.Add(std::move(on_fade_click));
    if (close_on_click) click_on_fade.Add(hideAction());
    return this;
}

// An empty message hides the toggle and leaves its listeners and state as they were.
WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message, ToggleAction on_toggle,
                                      bool def_value) {
    if (is_empty_prefab || !toggle) return this;
    if (toggle_message.empty()) {
        toggle->gameObject()->SetActive(false);
        return this;
    }
    Activate(toggle.get());
    if (toggle_text) toggle_text->text(toggle_message);
    // The order matters: old listeners go before the state is set and the new one comes after, so
    // setting `def_value` calls neither of them.
    toggle->onValueChanged().RemoveAllListeners();
    toggle->isOn(def_value);
    if (on_toggle) toggle->onValueChanged().AddListener(std::move(on_toggle));
    return this;
}

// On false `value` is left untouched, so the caller's default survives.
bool WarningPanel::TryGetToggleValue(bool& value) const {
    if (is_empty_prefab || !toggle) return false;
    value = toggle->isOn();
    return true;
}

WarningPanel* WarningPanel::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    if (is_empty_prefab || !image) return this;
    Activate(image.get());
    image->sprite(std::move(sprite));
    // The test keeps a second SetImage from adding another handler, which would accept twice per
    // click. The accept button is looked up at click time, so SetImage and OnAccept may come in
    // either order.
    if (!image->GetComponent<PointerClickHandler>()) {
        auto* handler = image->gameObject()->AddComponent<PointerClickHandler>();
        handler->OnClick(PointerClickHandler::ClickAction::Owned(this, [this](engine::PointerEventData*) {
            if (accept_button) accept_button->onClick().Invoke();
        }));
    }
    return this;
}

// The flag makes a second call a no-op; otherwise two coroutines would drive the same fill.
WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation) {
    if (is_empty_prefab || endless_process_enabled || !process_indicator) return this;
    Activate(process_indicator.get());
    if (with_rotation) process_indicator->gameObject()->AddComponent<EndlessRotation>();
    StartCoroutine(std::make_shared<EndlessIndicatorAction>(process_indicator.get()));
    endless_process_enabled = true;
    return this;
}

// Clears the flag as well, so that SetEndlessProgress can start the animation again later.
void WarningPanel::StopEndless() {
    if (!endless_process_enabled) return;
    if (auto* rotation = process_indicator ? process_indicator->GetComponent<EndlessRotation>() : nullptr)
        engine::Object::Destroy(rotation);
    StopAllCoroutines();
    endless_process_enabled = false;
}

void WarningPanel::HideProgressIndicator() {
    if (is_empty_prefab || !process_indicator) return;
    StopEndless();
    process_indicator->gameObject()->SetActive(false);
}

void WarningPanel::SetProgress(float percent) {
    try {
        // Thrown to reach the same logging path as a failure of the calls below; it does not leave
        // the method.
        if (is_empty_prefab || !process_indicator) throw std::runtime_error("no progress indicator");
        // The endless animation must stop first, or its next step would overwrite the fill set
        // here.
        StopEndless();
        Activate(process_indicator.get());
        process_indicator->fillAmount(percent);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Warning Panel progress");
    }
}

// Just stores the delay; Update counts it down and does the closing.
WarningPanel* WarningPanel::HideMessage(float delay) {
    close_delay = delay;
    return this;
}

void WarningPanel::HideMessage() {
    if (disposed) return;
    // The bare panel sits on the shared service container, so the component alone is destroyed,
    // not its object.
    if (is_empty_prefab) {
        OrderedViewsManager::RemoveView(this);
        engine::Object::Destroy(this);
    } else {
        if (animator) animator->SetTrigger("Hide");
        DelayedCallHandler::Invoke(this, Action(this, &WarningPanel::CloseNow), 0.5f, true, true);
    }
    disposed = true;
    // The agent is given up at once, not after the 0.5 s, so IsShown no longer counts a panel that
    // is fading out. A newer panel that has become the agent is left alone.
    if (agent() == this) agent(nullptr);
}

void WarningPanel::CloseNow() {
    OrderedViewsManager::RemoveView(this);
    engine::Object::Destroy(gameObject());
}

void WarningPanel::Update() {
    // The initial -20 means no countdown. The test comes before the subtraction: with a delay of 1
    // and frames of 0.4 s the value goes 1, 0.6, 0.2, -0.2, and the fourth update closes. It then
    // keeps falling to -10, and the repeated HideMessage calls return on `disposed`.
    if (close_delay > -10) {
        if (close_delay < 0) HideMessage();
        close_delay -= engine::Time::unscaledDeltaTime();
    }
}

void WarningPanel::OnPointerClick(engine::PointerEventData&) {
    if (!click_on_fade.empty()) click_on_fade();
}

// Hides or shows the panel again without closing it. A panel already being destroyed is left
// alone.
void WarningPanel::OnVisibilityChanged(bool param) {
    if (is_empty_prefab || destroyPending() || gameObject()->destroyPendingFlag()) return;
    bool wasActive = gameObject()->activeSelf();
    gameObject()->SetActive(param);
    if (!param) return;
    // A panel shown again becomes the current one, unless it is closing; then Hide and IsShown
    // must not find it.
    if (!disposed) agent(this);
    if (!wasActive) {
        if (animator) animator->SetTrigger("Show");
        // Deactivating the object ended its coroutine, while the flag stayed set. It is restarted
        // only after a real change from inactive, so a repeated show does not start a second one.
        if (endless_process_enabled && process_indicator)
            StartCoroutine(std::make_shared<EndlessIndicatorAction>(process_indicator.get()));
    }
}

} // namespace KWB
