// The rewarded flows of the ads manager and its "KWB_AdShows" records.
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/SafeEvent.h"

#include <cmath>

namespace KWB {

using ADS::AdType;
using ADS::Core::AdsInterop;
using ADS::Core::AdTypeFlags;

namespace {
// One-shot callbacks of the rewarded request in progress.
SafeEvent<void()> on_rewarded_successful;
SafeEvent<void()> on_rewarded_fail;
float s_last_interstitial_allowed = 0;
float s_last_rewarded_allowed = 0;
const bool s_reset = engine::StaticReset::Register([] {
    on_rewarded_successful.Clear();
    on_rewarded_fail.Clear();
    s_last_interstitial_allowed = s_last_rewarded_allowed = 0;
});

// Handlers are added, not replaced, so a request that joins an ad already on screen is answered
// together with the one that started it.
void Subscribe(const AdsManager::Action& successful, const AdsManager::Action& fail) {
    on_rewarded_successful += successful;
    on_rewarded_fail += fail;
}
} // namespace

// Takes no callbacks, so the outcome reaches the game through the facade's events alone. If a
// rewarded ad is already up it returns false and queues no closed event.
bool AdsManager::ShowRewardedVideoAd(bool) {
    AdRewardedAnanlyticsCall();
    if (AdsInterop::rewarded_shown()) {
        engine::Log::Error("Rewarded video ad already displayed");
        return false;
    }
    if (AdsInterop::ShowAd(AdType::Rewarded)) return true;
    // Waiting a frame lets the caller receive its false before handlers of the closed event run.
    NextFrameCall::Add(&AdsInterop::RewardedClosed);
    return false;
}

// True means the ad started, an ad already on screen was joined, or ads are off and the reward is
// granted anyway. On false neither callback has been stored or called, so the caller acts on the
// return value.
bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled, bool) {
    AdRewardedAnanlyticsCall();
    if (AdsInterop::rewarded_shown()) {
        Log("Rewarded video ad already displayed, subscribed to current shown.");
    } else if (successOnDisabled && AdsInterop::GetEnabledAdTypes() == AdTypeFlags::None) {
        // Queued in the order of a watched ad: reward, completion, close. The callback goes
        // straight to the queue and is not stored.
        if (successful) NextFrameCall::Add(successful);
        NextFrameCall::Add(&AdsInterop::RewardedCompleted);
        NextFrameCall::Add(&AdsInterop::RewardedClosed);
        return true;
    } else if (!AdsInterop::ShowAd(AdType::Rewarded)) {
        NextFrameCall::Add(&AdsInterop::RewardedClosed);
        return false;
    }
    Subscribe(successful, fail);
    return true;
}

// Tries in turn: join a rewarded ad on screen, join an interstitial on screen, grant the reward
// when all ads are off, start a rewarded ad, start an interstitial. The later steps run only if
// the earlier ones did not apply.
bool AdsManager::ShowRewardedElseInterAd(Action successful, Action fail, bool successOnDisabled) {
    AdRewardedAnanlyticsCall();
    if (AdsInterop::rewarded_shown()) {
        Log("Rewarded video ad already displayed, subscribed to current shown.");
        Subscribe(successful, fail);
        return true;
    }
    if (AdsInterop::interstitial_shown()) {
        Log("Interstitial ad already displayed, subscribed to current shown.");
    } else {
        if (successOnDisabled && AdsInterop::GetEnabledAdTypes() == AdTypeFlags::None) {
            if (successful) NextFrameCall::Add(successful);
            NextFrameCall::Add(&AdsInterop::RewardedCompleted);
            NextFrameCall::Add(&AdsInterop::RewardedClosed);
            NextFrameCall::Add(&AdsInterop::InterstitialClosed);
            return true;
        }
        if (AdsInterop::ShowAd(AdType::Rewarded)) {
            Subscribe(successful, fail);
            return true;
        }
        // Nothing could be shown: both closed events wait for the next frame, but `fail` runs at
        // once, before this function returns.
        if (!AdsInterop::ShowAd(AdType::Interstitial)) {
            NextFrameCall::Add(&AdsInterop::RewardedClosed);
            NextFrameCall::Add(&AdsInterop::InterstitialClosed);
            if (fail) fail();
            return false;
        }
    }
    Subscribe(successful, fail);
    // Reached only with an interstitial standing in for the rewarded ad, so its closing has to
    // settle the stored callbacks.
    AdsInterop::OnInterstitialClosed += &AdsManager::CallRewardOnInterstitialClosed;
    return true;
}

// Unhooks itself first, so later interstitials that have nothing to do with a reward do not come
// here. A flag still set means a displayed ad has just closed and earns the reward; a flag already
// clear means the event came without one, and the request fails.
void AdsManager::CallRewardOnInterstitialClosed() {
    AdsInterop::OnInterstitialClosed -= &AdsManager::CallRewardOnInterstitialClosed;
    // The facade raises the closed event before it clears its flag.
    if (AdsInterop::interstitial_shown() && on_rewarded_successful) {
        Log("Rewarded succses after closed interstitial");
        on_rewarded_successful.InvokeAndClear();
    } else if (!AdsInterop::interstitial_shown() && on_rewarded_fail) {
        Log("Rewarded fail after closed interstitial");
        on_rewarded_fail.InvokeAndClear();
    }
    // Drops whichever callback was not used, so it cannot fire for a later request.
    on_rewarded_successful.Clear();
    on_rewarded_fail.Clear();
}

// Dropping the fail callback here makes the close that follows harmless: complete then closed runs
// success once and fail not at all, while closed alone runs fail.
void AdsManager::RewardedComplete() {
    if (on_rewarded_successful) on_rewarded_successful.InvokeAndClear();
    on_rewarded_fail.Clear();
}

void AdsManager::RewardedClosed() {
    // A closed event queued for a request that showed nothing finds the flag clear and leaves the
    // interstitial time as it was.
    if (AdsInterop::rewarded_shown()) ResetLastInterstitialTime();
    if (on_rewarded_fail) on_rewarded_fail.InvokeAndClear();
    on_rewarded_successful.Clear();
}

// `stamp` is the caller's time of the last record for that type. With stamp 12.4 and now 40.0,
// lastTime is 28 and stamp becomes 40.0; it is kept unrounded, so rounding errors do not add up.
void AdsManager::SendAdShows(AdType type, const std::string& valid, float& stamp) {
    const float now = engine::Time::time();
    AnalyticsManager::Fields fields;
    fields.emplace_back("lastTime", static_cast<int>(std::lround(now - stamp)));
    fields.emplace_back("valid", valid);
    fields.emplace_back("ad", std::string(engine::EnumName(type)));
    fields.emplace_back("lastNet", GetInfoLastActiveAd(type));
    AnalyticsManager::Log("KWB_AdShows", &fields);
    stamp = now;
}

namespace {
// An ad on screen takes precedence over a lost connection; `whenFree` is used only when neither
// applies.
std::string Validity(const std::string& whenFree) {
    if (AdsInterop::interstitial_shown() || AdsInterop::rewarded_shown()) return "already";
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return "noNet";
    return whenFree;
}
} // namespace

// While collection is off the stamp does not move, so the first record after it is switched on
// counts from the last one sent.
void AdsManager::AdInterstitialAnanlyticsCall(bool allowed) {
    if (!ADS::AdsSettings::Remote::IsCollectAdAllowedInfo()) return;
    SendAdShows(AdType::Interstitial, Validity(allowed ? "True" : "False"), s_last_interstitial_allowed);
}

// The rewarded flows call this before their own checks, so refused and joined requests are
// recorded too.
void AdsManager::AdRewardedAnanlyticsCall() {
    if (!ADS::AdsSettings::Remote::IsCollectAdAllowedInfo()) return;
    SendAdShows(AdType::Rewarded, Validity("True"), s_last_rewarded_allowed);
}

} // namespace KWB
