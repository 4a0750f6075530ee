/*
 * Forwards to WaitAllowInternet and keeps no state of its own. The WiFi-only choice is read and
 * written directly in that class's static, so a value set here is at once the one seen there.
 */
#pragma once
// The static entry of the WiFi-only choice and of the internet wait.
#include "framework/bridges/WaitAllowInternet.h"

#include <memory>
#include <string>

namespace KWB {

class NetworkReachabilityHandler {
public:
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
    static void isUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly = value; }
    static std::string LangTextWaitNetworcConnection() {
        return WaitAllowInternet::LangTextWaitNetworcConnection();
    }
    /// A new wait step.
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() {
        return std::make_shared<WaitAllowInternet>();
    }
    // Both checks are taken by value and moved into a new step, which the caller then shares in
    // owning.
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Check IsStillWaitReachable,
                                                               WaitAllowInternet::Check isDisplayDialog) {
        return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable),
                                                   std::move(isDisplayDialog));
    }
};

} // namespace KWB
