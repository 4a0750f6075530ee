#pragma once
// A routine's wait step that holds until a usable network is reachable: a local network, or mobile data once
// WiFi-only is off. Meanwhile a warning panel says what it waits for; on mobile data it recommends WiFi and
// offers to allow mobile data for the rest of the run.
#include "engine/core/IEnumerator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Reachability.h"
#include "framework/ui/WarningPanel.h"

#include <functional>
#include <memory>
#include <string>

namespace KWB {

class WaitAllowInternet : public engine::IEnumerator {
public:
    using Check = std::function<bool()>;

    /// Mobile data does not count as usable (true at every start, not stored).
    static bool isUseWiFiOnly;

    explicit WaitAllowInternet(Check IsStillWaitReachable = nullptr, Check isDisplayDialog = nullptr);
    ~WaitAllowInternet() override;
    WaitAllowInternet(const WaitAllowInternet&) = delete;
    WaitAllowInternet& operator=(const WaitAllowInternet&) = delete;

    /// One frame of the wait; false once it has ended.
    bool MoveNext() override;
    engine::Yield Current() const override { return nullptr; }
    void Reset() override {}

    /// A panel of this step is showing (its object lives and it is not closing).
    bool dialogVisible() const { return panel.alive() && !panel->disposed; }
    /// The reachability seen at the last change; 255 before the first.
    engine::NetworkReachability currentReachability() const { return m_current; }

    /// "Waiting for network connection" in the current language (Russian or English).
    static std::string LangTextWaitNetworcConnection();

    Check IsStillWaitReachable;
    Check isDisplayDialog;
    engine::Ref<WarningPanel> panel;

private:
    void HidePanel();
    void ShowPanel();
    engine::NetworkReachability m_current = static_cast<engine::NetworkReachability>(255);
};

} // namespace KWB
