/*
 * Implements a wait that the routine runner polls through MoveNext. Each poll reads the
 * reachability, ends the wait if it is usable or no longer wanted, and otherwise keeps one panel
 * in step with the network state last recorded. The panel's buttons do not end the wait
 * themselves: they change the static WiFi-only flag, which the next poll reads. That flag is
 * shared by all waits.
 */
#include "framework/bridges/WaitAllowInternet.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "framework/localization/Languages.h"

namespace KWB {

bool WaitAllowInternet::isUseWiFiOnly = true;

namespace {
const bool s_reset = engine::StaticReset::Register([] { WaitAllowInternet::isUseWiFiOnly = true; });

bool Russian() {
    return Languages::GetLanguage() == Languages::Language::Russian;
}
} // namespace

// Both checks may be empty: without the first, only a usable network ends the wait; without the
// second, the panel is always allowed.
WaitAllowInternet::WaitAllowInternet(Check stillWait, Check displayDialog)
    : IsStillWaitReachable(std::move(stillWait)), isDisplayDialog(std::move(displayDialog)) {
    (void)s_reset;
}

// A step dropped in the middle of its wait would otherwise leave its panel on screen.
WaitAllowInternet::~WaitAllowInternet() {
    HidePanel();
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return Russian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::MoveNext() {
    using engine::NetworkReachability;
    const NetworkReachability r = engine::Application::internetReachability();
    if (r == NetworkReachability::ReachableViaLocalAreaNetwork ||
        (r == NetworkReachability::ReachableViaCarrierDataNetwork && !isUseWiFiOnly)) {
        HidePanel();
        return false;
    }
    // Giving up returns the same false as success, so code after the wait must look at the
    // reachability itself if the difference matters.
    if (IsStillWaitReachable && !IsStillWaitReachable()) {
        HidePanel();
        return false;
    }
    // A change closes the old panel because its text belongs to the former state; the new one
    // opens on a later poll at the earliest. The starting value 255 makes the first poll take this
    // branch, so a network that is usable at once never causes a panel.
    if (r != m_current) {
        m_current = r;
        HidePanel();
        return true;
    }
    // Only the panel is held back here; the wait goes on, and the panel can appear once the check
    // allows it.
    if (isDisplayDialog && !isDisplayDialog()) {
        HidePanel();
        return true;
    }
    // Also reopens a panel that was closed while the network is still not usable.
    if (!dialogVisible()) ShowPanel();
    return true;
}

// May be called at any time, with or without a panel. The reference is dropped even when the panel
// is already closing, so a later call cannot touch it again.
void WaitAllowInternet::HidePanel() {
    if (dialogVisible()) panel->HideMessage();
    panel = {};
}

void WaitAllowInternet::ShowPanel() {
    WarningPanel* box = WarningPanel::Show(true, true);
    const bool ru = Russian();
    // The recorded state equals the current one here, because MoveNext shows a panel only after a
    // poll without change.
    if (m_current == engine::NetworkReachability::ReachableViaCarrierDataNetwork) {
        engine::Ref<WarningPanel> self(box);
        box->SetMessage(ru ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only")
            ->SetToggle(ru ? "Использовать WiFi сеть" : "Using WiFi only", nullptr, true)
            ->OnAccept(
                [self] {
                    // The flag changes only if the panel still lives and has a toggle. With the
                    // toggle switched off, the flag becomes false and the next poll on mobile data
                    // ends the wait.
                    bool on = true;
                    if (self.alive() && self->TryGetToggleValue(on)) isUseWiFiOnly = on;
                },
                true)
            ->OnCancel([] { isUseWiFiOnly = false; }, true);
    } else {
        box->SetMessage(LangTextWaitNetworcConnection())->SetEndlessProgress(true);
    }
    panel = engine::Ref<WarningPanel>(box);
}

} // namespace KWB
