/*
 * Static front for showing ads, which passes calls on to the back-end installed in
 * AdsInterop::manager. ForceInitialize installs that back-end: the bridge on Android,
 * MediationManager elsewhere. The banner lifecycle, the status handlers and the time behind the
 * interstitial delay live in one file-level state, which EnsureInit sets up on first use. Queries
 * made before a back-end exists answer false or empty.
 */
#include "ads/mediation/AdsManager.h"

#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/EditorBannerUtils.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/SmallBannerAdLifecycle.h"
#include "ads/mediation/android/CASBridge.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/IAdsInternalManager.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <charconv>

namespace KWB {

using ADS::AdType;
using ADS::Core::AdsInterop;
using ADS::Core::AdTypeFlags;

namespace {
struct State {
    bool initialised = false;
    std::shared_ptr<ADS::Core::BaseBannerLifecycle> small_banner_lifecycle;
    engine::Event<ADS::IAdStatus&> statusChanged;
    // Unscaled engine time in seconds from which the interstitial delay is counted.
    float last_interstitial_time = 0;
};
State s_state;
// The constant exists only so that the registration runs during static initialisation. A reset
// drops the handlers and the banner lifecycle too, and the next EnsureInit starts afresh.
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });

// Null both when no back-end is installed and when the installed one does not implement this
// interface, so callers need a single check.
ADS::Core::IAdsInternalManager* Internal() {
    return dynamic_cast<ADS::Core::IAdsInternalManager*>(AdsInterop::manager.get());
}

// The Android bridge when it is the installed back-end on Android, else null.
ADS::Android::CASBridge* AndroidBridge() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return nullptr;
    return dynamic_cast<ADS::Android::CASBridge*>(AdsInterop::manager.get());
}
} // namespace

void AdsManager::EnsureInit() {
    if (s_state.initialised) return;
    // Set before Create(), because SetSmallBannerLifecycle calls EnsureInit itself and would
    // otherwise recurse if it is reached from there.
    s_state.initialised = true;
    ADS::Core::SmallBannerAdLifecycle::Create();
    s_state.last_interstitial_time = 0;
}

void AdsManager::ForceInitialize() {
    AwakeStatic::Done(typeid(AdsManager));
    EnsureInit();
    // Leaves without a back-end while consent is awaited, so this has to be called again
    // afterwards; once a back-end is installed, further calls change nothing here.
    if (AdsInterop::manager || ADS::AdsSettings::IsWaitConsentToInitialize()) return;
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        AdsInterop::manager = std::make_shared<ADS::Core::MediationManager>();
        DelayedCallHandler::DelayedCall(&ADS::Core::MediationManager::LoadProvidersInfo, 1.f, true);
        return;
    }
    // A failure leaves no back-end and passes on to the hook's caller, which logs it.
    auto bridge = std::make_shared<ADS::Android::CASBridge>(std::nullopt, AdsInterop::GetEnabledAdTypes());
    AdsInterop::manager = bridge;
    // Handlers added before the bridge existed could not switch its listener on, so that is made
    // up for here; AddOnStatusChanged covers the opposite order.
    if (!s_state.statusChanged.empty()) bridge->EnableStatusChangedListener();
}

// Rewarded alone counts as disabled, matching SetAdsEnabled(false), which leaves just that type
// on.
bool AdsManager::IsAdsEnabled() {
    const AdTypeFlags flags = AdsInterop::GetEnabledAdTypes();
    return flags != AdTypeFlags::None && flags != AdTypeFlags::Rewarded;
}

// True only if all the given types are on; None is therefore true in any state.
bool AdsManager::IsAdsEnabled(AdTypeFlags types) {
    return (AdsInterop::GetEnabledAdTypes() & types) == types;
}

bool AdsManager::IsAdsProcessing(AdType type) {
    return AdsInterop::manager && AdsInterop::manager->IsEnabled(type);
}

void AdsManager::SetAdsEnabled(bool enabled) {
    AdsInterop::EnableAdTypes(enabled ? AdTypeFlags::Everything : AdTypeFlags::Rewarded);
}

void AdsManager::EnableAdTypes(AdTypeFlags types) {
    AdsInterop::EnableAdTypes(AdsInterop::GetEnabledAdTypes() | types);
}

void AdsManager::DisableAdTypes(AdTypeFlags types) {
    const int keep = static_cast<int>(AdsInterop::GetEnabledAdTypes()) & ~static_cast<int>(types);
    AdsInterop::EnableAdTypes(static_cast<AdTypeFlags>(keep));
}

void AdsManager::AddOnAdsEnabled(AdsEnabledHandler h) {
    AdsInterop::OnAdsEnabled += std::move(h);
}
void AdsManager::RemoveOnAdsEnabled(const AdsEnabledHandler& h) {
    AdsInterop::OnAdsEnabled -= h;
}
void AdsManager::AddOnInterstitialShown(Action h) {
    AdsInterop::OnInterstitialShown += std::move(h);
}
void AdsManager::RemoveOnInterstitialShown(const Action& h) {
    AdsInterop::OnInterstitialShown -= h;
}
void AdsManager::AddOnInterstitialClosed(Action h) {
    AdsInterop::OnInterstitialClosed += std::move(h);
}
void AdsManager::RemoveOnInterstitialClosed(const Action& h) {
    AdsInterop::OnInterstitialClosed -= h;
}
void AdsManager::AddOnRewardedShown(Action h) {
    AdsInterop::OnRewardedShown += std::move(h);
}
void AdsManager::RemoveOnRewardedShown(const Action& h) {
    AdsInterop::OnRewardedShown -= h;
}
void AdsManager::AddOnRewardedClosed(Action h) {
    AdsInterop::OnRewardedClosed += std::move(h);
}
void AdsManager::RemoveOnRewardedClosed(const Action& h) {
    AdsInterop::OnRewardedClosed -= h;
}
void AdsManager::AddOnRewardedComplete(Action h) {
    AdsInterop::OnRewardedCompleted += std::move(h);
}
void AdsManager::RemoveOnRewardedComplete(const Action& h) {
    AdsInterop::OnRewardedCompleted -= h;
}
void AdsManager::AddOnStatusChanged(StatusHandler h) {
    s_state.statusChanged += std::move(h);
    if (auto* bridge = AndroidBridge()) bridge->EnableStatusChangedListener();
}
// The bridge keeps its listener until the last handler is gone.
void AdsManager::RemoveOnStatusChanged(const StatusHandler& h) {
    s_state.statusChanged -= h;
    if (auto* bridge = AndroidBridge(); bridge && s_state.statusChanged.empty())
        bridge->DisableStatusChangedListener();
}
bool AdsManager::HasStatusHandlers() {
    return !s_state.statusChanged.empty();
}

std::shared_ptr<ADS::Core::BaseBannerLifecycle> AdsManager::smallBannerLifecycle() {
    EnsureInit();
    return s_state.small_banner_lifecycle;
}

void AdsManager::SetSmallBannerLifecycle(std::shared_ptr<ADS::Core::BaseBannerLifecycle> lifecycle) {
    EnsureInit();
    s_state.small_banner_lifecycle = std::move(lifecycle);
}

namespace {
ADS::Core::BaseBannerLifecycle* LifecycleOrLog() {
    if (auto* l = AdsManager::smallBannerLifecycle().get()) return l;
    AdsManager::Log("Small Banner Lifecycle not found");
    return nullptr;
}
} // namespace

// The position is handed over before Show(), so the banner is not first shown at its old place.
void AdsManager::ShowSmallBanner(ADS::AdPosition ad_pos) {
    if (auto* l = LifecycleOrLog()) {
        l->Refresh(ad_pos, ADS::AdSize(0, 0));
        l->Show();
    }
}

void AdsManager::HideSmallBanner() {
    if (auto* l = LifecycleOrLog()) l->Hide();
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    if (auto* l = LifecycleOrLog()) l->RefreshForCurrentScene();
}

void AdsManager::RefreshSmallBanner(ADS::AdPosition ad_pos, ADS::AdSize ad_size) {
    if (auto* l = LifecycleOrLog()) l->Refresh(ad_pos, ad_size);
}

bool AdsManager::GetBannerVisible() {
    auto l = smallBannerLifecycle();
    return l && l->IsVisible();
}

ADS::AdPosition AdsManager::GetAdPos() {
    auto l = smallBannerLifecycle();
    return l ? l->GetPosition() : ADS::AdPosition::Bottom_Centered;
}

ADS::AdSize AdsManager::GetAdSize() {
    auto l = smallBannerLifecycle();
    return l ? l->GetSize() : ADS::AdSize::Standard_banner_320x50();
}

// Zero unless the banner is visible and the Small type is enabled, so a layout can use the result
// directly as the space to reserve.
engine::Vector2 AdsManager::GetBannerSizeInPX() {
    if (!GetBannerVisible() || !ADS::Core::HasFlag(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Small))
        return {0, 0};
    if (Utils::isEditor()) return ADS::Core::EditorBannerUtils().GetAdSizeForCurrentScreen(GetAdSize());
    return ADS::AdSize::ConvertToPixels(GetAdSize());
}

// True means an interstitial is on screen or the back-end accepted the show. On false, the closed
// event is raised through NextFrameCall, so code that continues on closing still goes on, and the
// caller sees the result first. Delays under 0.1 s count as passed: with 0.05 s left the ad may
// show, with 20 s left it is refused and the wait is logged.
bool AdsManager::ShowInterstitial(bool ignore_delay) {
    const float left = ignore_delay ? 0.f : GetInterDelayLeft();
    AdInterstitialAnanlyticsCall(left < 0.1f);
    if (AdsInterop::interstitial_shown()) {
        engine::Log::Error("Interstitial ad already displayed");
        return true;
    }
    if (left < 0.1f) {
        if (AdsInterop::ShowAd(AdType::Interstitial)) return true;
    } else {
        // The shortest text of a float fits easily in 32 characters, so the error code can be
        // ignored.
        char text[32];
        auto [end, ec] = std::to_chars(text, text + sizeof text, left);
        (void)ec;
        Log("It not time to show interstitial, wait " + std::string(text, end) + " seconds left");
    }
    NextFrameCall::Add(&AdsInterop::InterstitialClosed);
    return false;
}

void AdsManager::ShowInterstitial() {
    ShowInterstitial(false);
}

bool AdsManager::IsInterstitialReady() {
    return IsAdReady(AdType::Interstitial);
}

// An interval of 0 turns the delay off. Otherwise, with interval 30 and the last time at 100, a
// call at 110 gives 20 and one at 140 gives 0. The stored time starts at 0, so the first
// interstitial waits too: at 12 s, 18 are left.
float AdsManager::GetInterDelayLeft() {
    EnsureInit();
    const float interval = ADS::AdsSettings::GetInterstitialInterval();
    if (interval == 0) return 0;
    return std::max(0.f, interval - (engine::Time::unscaledTime() - s_state.last_interstitial_time));
}

bool AdsManager::IsInterDelayPassed() {
    return GetInterDelayLeft() < 0.1f;
}

bool AdsManager::IsDisplayedInterstitial() {
    return AdsInterop::interstitial_shown();
}

void AdsManager::ResetLastInterstitialTime() {
    EnsureInit();
    s_state.last_interstitial_time = engine::Time::unscaledTime();
    Log("Reset delay for next show Interstitial");
}

void AdsManager::SetInterDelayDone() {
    EnsureInit();
    // Puts the last time one full interval before zero: with interval 30 it becomes -30, so at
    // time 5 the sum is 30 - 35, which is clamped to 0.
    s_state.last_interstitial_time = -ADS::AdsSettings::GetInterstitialInterval();
    Log("Clear delay for next show Interstitial");
}

// Without a network name the usual calls are used, and the interstitial delay is ignored. With a
// name the request goes straight to the back-end after the analytics call, without the delay check
// or the closed event that ShowInterstitial raises on refusal. For Small without a name, true
// means only that the call was passed on.
bool AdsManager::Show(AdType type, const std::string& network) {
    if (network.empty()) {
        switch (type) {
        case AdType::Small:
            ShowSmallBanner(ADS::AdPosition::Undefined);
            return true;
        case AdType::Interstitial:
            return ShowInterstitial(true);
        case AdType::Rewarded:
            return ShowRewardedVideoAd(false);
        default:
            return false;
        }
    }
    if (type == AdType::Small)
        RefreshSmallBannerForCurrentScene();
    else if (type == AdType::Rewarded)
        AdRewardedAnanlyticsCall();
    else if (type == AdType::Interstitial)
        AdInterstitialAnanlyticsCall(true);
    return AdsInterop::ShowAd(type, network);
}

bool AdsManager::IsAdReady(AdType type) {
    return AdsInterop::manager && AdsInterop::manager->IsAdLoaded(type);
}

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
    auto* internal = Internal();
    return internal ? internal->GetInfoLastActiveAd(type) : std::string();
}

std::vector<std::shared_ptr<ADS::IAdStatus>> AdsManager::GetAdStatus(AdType type) {
    auto* internal = Internal();
    return internal ? internal->GetAdMediationStatus(type) : std::vector<std::shared_ptr<ADS::IAdStatus>>{};
}

std::vector<std::shared_ptr<ADS::IMediationInfo>> AdsManager::GetAdOrder(AdType type) {
    auto* internal = Internal();
    return internal ? internal->GetAdMediationOrder(type)
                    : std::vector<std::shared_ptr<ADS::IMediationInfo>>{};
}

void AdsManager::ChangeAdStatus(ADS::IAdStatus& status) {
    if (!s_state.statusChanged.empty()) s_state.statusChanged.Raise(status);
}

// Written only while native debug is enabled; warnings and errors are logged regardless.
void AdsManager::Log(const std::string& message) {
    if (ADS::AdsSettings::IsNativeDebugEnabled()) engine::Log::Info(ADS::AdsSettings::log_tag() + message);
}

void AdsManager::LogWarning(const std::string& message) {
    engine::Log::Warning(ADS::AdsSettings::log_tag() + message);
}

void AdsManager::LogError(const std::string& message) {
    engine::Log::Error(ADS::AdsSettings::log_tag() + message);
}

} // namespace KWB
