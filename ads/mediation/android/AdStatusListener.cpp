/*
 * Carries status text from the SDK's thread to the ads manager. The queued step captures the text
 * and the bridge and calls a static method, so it does not need the listener to be alive when it
 * runs.
 */
#include "ads/mediation/android/AdStatusListener.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/android/AdStatusHandler.h"
#include "ads/mediation/android/AndroidClasses.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

namespace KWB::ADS::Android {

using engine::android::Value;

AdStatusListener::AdStatusListener(std::shared_ptr<engine::android::JavaObject> bridge_)
    : JavaProxy(AndroidClasses::adStatusListener), bridge(std::move(bridge_)) {}

Value AdStatusListener::Invoke(const std::string& method, const std::vector<Value>& args) {
    if (method != "onAdStatusChanged") return JavaProxy::Invoke(method, args);
    // A call without arguments becomes an empty text, which RaiseStatus drops.
    onAdStatusChanged(args.empty() ? std::string() : args[0].as<std::string>());
    return Value();
}

void AdStatusListener::onAdStatusChanged(const std::string& statusData) {
    // The bridge object is fixed at construction, so reading it here is safe.
    NextFrameCall::Add([statusData, bridge = bridge] { RaiseStatus(statusData, bridge); });
}

void AdStatusListener::RaiseStatus(const std::string& statusData,
                                   const std::shared_ptr<engine::android::JavaObject>& bridge) {
    // Tested when the step runs, not when it was posted; with no handlers the parsing is saved.
    if (!AdsManager::HasStatusHandlers() || statusData.empty()) return;
    try {
        auto record = AdStatusHandler::Parse(statusData);
        // Set before the event is raised, so that a handler can already use ToggleIgnoreMode on
        // the record.
        record->bridge = bridge;
        AdsManager::ChangeAdStatus(*record);
    } catch (const std::exception& e) {
        Utils::LogException(e, "");
    }
}

} // namespace KWB::ADS::Android
