/*
 * Turns calls from the Java ad callback into queued steps. Invoke picks the operation by method
 * name, and the interstitial and rewarded classes override only the operations they react to; the
 * others do nothing.
 */
#include "ads/mediation/android/AdCallback.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/android/AndroidClasses.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/NextFrameCall.h"

namespace KWB::ADS::Android {

using Core::AdsInterop;
using engine::android::Value;

AdCallback::AdCallback() : JavaProxy(AndroidClasses::adCallback) {}

// A call without arguments still reaches its operation, with an empty message or a null ad object
// in place of the missing value.
Value AdCallback::Invoke(const std::string& method, const std::vector<Value>& args) {
    if (method == "onClicked")
        onClicked();
    else if (method == "onClosed")
        onClosed();
    else if (method == "onComplete")
        onComplete();
    else if (method == "onShowFailed")
        onShowFailed(args.empty() ? std::string() : args[0].as<std::string>());
    else if (method == "onShown")
        onShown(args.empty() ? nullptr : args[0].as<std::shared_ptr<engine::android::JavaObject>>());
    else
        return JavaProxy::Invoke(method, args);
    return Value();
}

void InterstitialAdCallback::onClosed() {
    // The on-screen flag is read on the main thread, inside the posted step.
    NextFrameCall::Add([] {
        // Queued ahead of the close notice, so the flag is read before that notice is handled.
        if (AdsInterop::interstitial_shown()) AdsManager::ResetLastInterstitialTime();
    });
    NextFrameCall::Add(&AdsInterop::InterstitialClosed);
}

// A failed show is told to the facade as a close, but leaves the last interstitial time alone.
void InterstitialAdCallback::onShowFailed(const std::string& message) {
    AdsManager::LogError("Interstitial show failed: " + message);
    NextFrameCall::Add(&AdsInterop::InterstitialClosed);
}

void RewardedAdCallback::onClosed() {
    NextFrameCall::Add(&AdsManager::RewardedClosed);
    NextFrameCall::Add(&AdsInterop::RewardedClosed);
}

void RewardedAdCallback::onComplete() {
    NextFrameCall::Add(&AdsManager::RewardedComplete);
    NextFrameCall::Add(&AdsInterop::RewardedCompleted);
}

// Sends the same two notices as a close and no completion, so a failed show does not count as a
// watched ad.
void RewardedAdCallback::onShowFailed(const std::string& message) {
    AdsManager::LogError("Rewarded show failed: " + message);
    NextFrameCall::Add(&AdsManager::RewardedClosed);
    NextFrameCall::Add(&AdsInterop::RewardedClosed);
}

} // namespace KWB::ADS::Android
