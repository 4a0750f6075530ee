/*
 * Creates warning boxes through a replaceable opener and supplies a box of its own when the opener
 * is unset or yields nothing. Callers configure a box by chained setters, which return the box
 * itself, and the stored actions run later on a click. The built-in box has no display: its state
 * lives in plain fields, and Accept, Cancel and Toggle drive it as clicks would.
 */
#include "framework/bridges/WarningBox.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "framework/core/ConstSettings.h"
#include "framework/localization/Languages.h"

namespace KWB {

namespace {
WarningBox::Opener s_opener;
const bool s_reset = engine::StaticReset::Register([] { s_opener = nullptr; });
} // namespace

// The result is never null. The built-in box is owned by the returned pointer alone, so it lives
// only as long as the caller keeps it.
std::shared_ptr<WarningBox> WarningBox::Show(bool layer_above_fade, bool isOrderedView) {
    (void)s_reset;
    if (s_opener)
        if (auto box = s_opener(layer_above_fade, isOrderedView)) return box;
    return std::make_shared<WarningBoxStandIn>();
}

std::shared_ptr<WarningBox> WarningBox::ShowUpdateApplication() {
    const bool ru = Languages::GetLanguage() == Languages::Language::Russian;
    auto box = Show(true, true);
    // The box stores its accept action, so a shared pointer captured there would make the box own
    // itself and never be freed.
    std::weak_ptr<WarningBox> weak = box;
    box->SetMessage(ru ? "Пожалуйста обновите игру!" : "Please update!")
        .SetTitle(ru ? "Вышло важное обновление!" : "Update is available!")
        .OnAccept(
            [weak] {
                // Closing on accept is off, so on Android the box stays open after the store is
                // opened; on other platforms the action closes it.
                if (engine::Application::platform() == engine::RuntimePlatform::Android) {
                    engine::UrlOpener::Open(ConstSettings::GetApplicationMarketURL());
                } else if (auto b = weak.lock()) {
                    b->HideMessage();
                }
            },
            false);
    return box;
}

void WarningBox::SetOpener(Opener opener) {
    s_opener = std::move(opener);
}

WarningBox& WarningBoxStandIn::SetTitle(const std::string& t) {
    title = t;
    engine::Log::Info("Warning box title: " + t);
    return *this;
}

WarningBox& WarningBoxStandIn::SetMessage(const std::string& m) {
    message = m;
    engine::Log::Info("Warning box: " + m);
    return *this;
}

// Repeated calls add up: a null action keeps the earlier one, and closing, once asked for, stays
// on. OnAccept(a, true) followed by OnAccept(null, false) still runs a and closes.
WarningBox& WarningBoxStandIn::OnAccept(Action on_accept, bool close_on_accept) {
    acceptShown = true;
    if (on_accept) accept = std::move(on_accept);
    closeOnAccept = closeOnAccept || close_on_accept;
    return *this;
}

WarningBox& WarningBoxStandIn::OnCancel(Action on_cancel, bool close_on_cancel) {
    cancelShown = true;
    if (on_cancel) cancel = std::move(on_cancel);
    closeOnCancel = closeOnCancel || close_on_cancel;
    return *this;
}

// An empty text means no toggle. Unlike the button actions, a null handler here replaces the
// earlier one, and setting the default does not call the handler.
WarningBox& WarningBoxStandIn::SetToggle(const std::string& toggle_message, ToggleAction on_toggle,
                                         bool def_value) {
    hasToggle = !toggle_message.empty();
    toggleText = toggle_message;
    toggleOn = def_value;
    onToggle = std::move(on_toggle);
    return *this;
}

// Without a toggle `value` is left untouched, so the caller can preset a fallback.
bool WarningBoxStandIn::TryGetToggleValue(bool& value) const {
    if (!hasToggle) return false;
    value = toggleOn;
    return true;
}

WarningBox& WarningBoxStandIn::SetEndlessProgress(bool) {
    endless = true;
    return *this;
}

// The action runs while the box is still open, and closing follows. Once closed, further clicks do
// nothing, so an action with closing on runs for one click only.
void WarningBoxStandIn::Accept() {
    if (closed || !acceptShown) return;
    if (accept) accept();
    if (closeOnAccept) HideMessage();
}

void WarningBoxStandIn::Cancel() {
    if (closed || !cancelShown) return;
    if (cancel) cancel();
    if (closeOnCancel) HideMessage();
}

void WarningBoxStandIn::Toggle(bool on) {
    if (!hasToggle || closed) return;
    toggleOn = on;
    if (onToggle) onToggle(on);
}

} // namespace KWB
