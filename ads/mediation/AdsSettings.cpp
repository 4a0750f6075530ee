/*
 * Holds the active ads configuration in one static state and tells listeners when parts of it
 * change. Access to the data goes through settings(), which initialises on first use, and getters
 * fall back to a default when no data is installed. The consent, debug and content setters write
 * before they call Tell, so a listener that reads back sees the new value. Some setters also hand
 * the value to the Android SDK class, and two refuse to act while a remote value is in force. The
 * first consent answer also schedules the start-up of the ads manager.
 */
#include "ads/mediation/AdsSettings.h"

#include "ads/mediation/AdNetwork.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/android/CASSettings.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <functional>

namespace KWB::ADS {

namespace {
struct State {
    bool initialised = false;
    std::shared_ptr<AdsSettings::Data> settings;
    // Raw pointers that are not owned: a listener must be removed before it is destroyed.
    std::vector<AdsSettings::IOptionsListener*> listeners;
    std::vector<AdsSettings::Content::IListener*> contentListeners;
    // Kept outside the settings, so installing another set does not change it.
    bool prepare_all_networks = false;
};
State s_state;
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });

const char* Bool(bool v) {
    return v ? "True" : "False";
}

// Calls every listener of a snapshot that is still listed; a throwing listener never stops the others.
template <class L> void Tell(const std::vector<L*>& list, const std::function<void(L*)>& call) {
    // `list` is the live vector, which a listener may change during its call; walking a copy keeps
    // the iteration valid. A listener added meanwhile is first called at the next change.
    const std::vector<L*> snapshot = list;
    for (L* listener : snapshot) {
        // With A, B and C listed, if A removes B during its call, B is skipped and C is still
        // told.
        if (std::find(list.begin(), list.end(), listener) == list.end()) continue;
        try {
            call(listener);
        } catch (const std::exception& e) {
            engine::Log::Debug(AdsSettings::log_tag() + engine::Log::TypeName(e) + " - " + e.what());
        } catch (...) {
            engine::Log::Debug(AdsSettings::log_tag() + "unknown error of a listener");
        }
    }
}

// On Android, hands a changed value to the SDK's settings class; a Java failure is logged.
void PushToSdk(const std::function<void()>& push) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    try {
        push();
    } catch (const std::exception& e) {
        AdsManager::LogError(std::string("SDK settings not reached: ") + e.what());
    }
}

// Null and already listed listeners are ignored, so a listener is told once per change.
template <class L> void AddOnce(std::vector<L*>& list, L* listener) {
    if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}
template <class L> void RemoveFrom(std::vector<L*>& list, L* listener) {
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}
} // namespace

void AdsSettings::EnsureInit() {
    if (s_state.initialised) return;
    // Set before the assets are loaded, so a nested call returns instead of recursing.
    s_state.initialised = true;
    s_state.prepare_all_networks = false;
    s_state.listeners.clear();
    if (!engine::Application::isEditor()) {
        s_state.settings = Data::GetForPlatform(Utils::GetTargetPlatform());
        return;
    }
    auto android = Data::GetForPlatform(engine::RuntimePlatform::Android);
    auto ios = Data::GetForPlatform(engine::RuntimePlatform::IPhonePlayer);
    switch (Utils::GetTargetPlatform()) {
    case engine::RuntimePlatform::Android:
        s_state.settings = android;
        break;
    case engine::RuntimePlatform::IPhonePlayer:
        s_state.settings = ios;
        break;
    default:
        // Other targets get default data with a provider list that is present but empty, which is
        // different from an absent one.
        s_state.settings = std::make_shared<Data>();
        s_state.settings->providers.emplace();
    }
}

// The result can be null, for instance after SetSettings was given null, hence the checks in the
// callers. Holding the returned pointer keeps that data alive even if another set is installed
// meanwhile.
std::shared_ptr<AdsSettings::Data> AdsSettings::settings() {
    EnsureInit();
    return s_state.settings;
}

void AdsSettings::SetSettings(std::shared_ptr<Data> data) {
    // Without this, a later first access would initialise and overwrite the data installed here.
    EnsureInit();
    s_state.settings = std::move(data);
}

std::string AdsSettings::log_tag() {
    return engine::Application::isEditor() ? "<color=#07EE00><b>CAS ► </b></color>" : "CAS ";
}

std::string AdsSettings::GetLocation() {
    auto d = settings();
    return d ? d->Location : std::string();
}

void AdsSettings::SetConsent(bool consent) {
    // Must be read before the write below, which ends the waiting state. From 2, SetConsent(true)
    // stores 1 and schedules start-up; a following SetConsent(false) stores 0 and schedules
    // nothing.
    const bool waiting = IsWaitConsentToInitialize();
    if (auto d = settings())
        d->ask_consent = consent ? 1 : 0;
    else
        AdsManager::Log("Set consent canceled. Ads Settings not found");
    AdsManager::Log(std::string("Consent changed to ") + Bool(consent));
    Tell<IOptionsListener>(s_state.listeners,
                           [consent](IOptionsListener* l) { l->OnConsentChanged(consent); });
    if (waiting) {
        AdsManager::Log("Initialize on set first consent state");
        // Deferred a frame, so start-up runs after the listeners have been told.
        NextFrameCall::Add(&AdsManager::ForceInitialize);
    }
}

// `ask_consent` is 0 for refused, 1 for given and 2 for not yet answered; GetConsent reports false
// for both 0 and 2.
bool AdsSettings::IsWaitConsentToInitialize() {
    auto d = settings();
    return d && d->ask_consent == 2;
}

bool AdsSettings::GetConsent() {
    auto d = settings();
    return d && d->ask_consent == 1;
}

int AdsSettings::GetBannerRefreshDelay() {
    auto d = settings();
    return d ? d->banner_refresh : 0;
}

void AdsSettings::BannerRefreshDelay(int value) {
    // The -1 stands for no remote value. A remote 60 blocks the change, while 0 or a missing value
    // lets it through.
    if (Remote::GetRefreshBannerDelay(-1) > 0) {
        AdsManager::LogWarning("Banner Refresh failed to change as defined by RemoteSettings.");
        return;
    }
    SetBannerRefreshDelay(value);
}

// Does not look at the remote value, unlike the property setter. The comparison uses the clamped
// value: 5 becomes 10, and if 10 is already stored the SDK is not called again.
void AdsSettings::SetBannerRefreshDelay(int value) {
    value = std::clamp(value, 10, 32767);
    auto d = settings();
    if (d && d->banner_refresh != value)
        PushToSdk([value] { Android::CASSettings::SetRefreshBannerDelay(value); });
    if (d) d->banner_refresh = value;
}

void AdsSettings::SetNativeDebug(bool debug) {
    AdsManager::LogWarning(std::string("Native debug mode changed to ") + Bool(debug));
    if (auto d = settings())
        d->debugMode = debug;
    else
        AdsManager::LogWarning("Set native debug mode canceled. Ads Settings not found");
    Tell<IOptionsListener>(s_state.listeners,
                           [debug](IOptionsListener* l) { l->OnNativeDebugChanged(debug); });
}

bool AdsSettings::IsNativeDebugEnabled() {
    auto d = settings();
    return d && d->debugMode;
}

// The mute state lives in the facade, not in the settings; listeners are told through
// OnMuteAdSoundsChanged.
void AdsSettings::SetMutedAdSounds(bool muted) {
    Core::AdsInterop::SetMutedAdSounds(muted);
}

bool AdsSettings::IsMutedAdSounds() {
    return Core::AdsInterop::IsMutedAdSounds();
}

void AdsSettings::OnMuteAdSoundsChanged(bool muted) {
    AdsManager::Log(std::string("Mute ad changed to ") + Bool(muted));
    Tell<IOptionsListener>(s_state.listeners,
                           [muted](IOptionsListener* l) { l->OnMuteAdSoundsChanged(muted); });
}

Core::LoadingManagerMode AdsSettings::loadingMode() {
    auto d = settings();
    return d ? d->loadingMode : Core::LoadingManagerMode::Optimal;
}

void AdsSettings::loadingMode(Core::LoadingManagerMode mode) {
    if (auto d = settings()) d->loadingMode = mode;
    // Pushed even when the mode is unchanged or no settings are installed.
    PushToSdk([mode] { Android::CASSettings::SetLoadingMode(mode); });
}

bool AdsSettings::forcePrepareAllNetworksMode() {
    EnsureInit();
    return s_state.prepare_all_networks;
}

void AdsSettings::forcePrepareAllNetworksMode(bool value) {
    // The first initialisation sets the flag to false, so it has to happen before the write or the
    // new value would be lost.
    EnsureInit();
    s_state.prepare_all_networks = value;
    Core::MediationManager::CallUpdateManagers();
}

void AdsSettings::SetInterstitialInterval(float seconds) {
    // Here 0 counts as a remote value and blocks the change, unlike the banner refresh, where only
    // values above 0 do.
    if (Remote::GetInterstitialInterval(-1) >= 0) {
        AdsManager::LogWarning("Interstitial Interval failed to change as defined by RemoteSettings.");
        return;
    }
    if (auto d = settings()) d->interstitial_delay = seconds;
}

float AdsSettings::GetInterstitialInterval() {
    auto d = settings();
    return d ? d->interstitial_delay : 0.f;
}

// Rewarded ads have no interval: the argument is ignored and the getter reports 0, in line with
// the ads manager, whose rewarded delay has always passed.
void AdsSettings::SetRewardedVideoInterval(float) {}

float AdsSettings::GetRewardedVideoInterval() {
    return 0;
}

void AdsSettings::AddOptionsListener(IOptionsListener* listener) {
    // The first initialisation clears this list, so it must run before the listener is added.
    EnsureInit();
    AddOnce(s_state.listeners, listener);
}

void AdsSettings::RemoveOptionsListener(IOptionsListener* listener) {
    RemoveFrom(s_state.listeners, listener);
}

std::string AdsSettings::FindAppIDForNetwork(const std::string& network) {
    auto d = settings();
    if (!d) return {};
    if (network == AdNetwork::Admob) return d->admob_app_id;
    if (network == AdNetwork::Applovin) return d->applovin_app_id;
    if (network == AdNetwork::IronSource) return d->ironsource_app_id;
    if (network == AdNetwork::KWBTarget) return d->target_ad_root;
    return {};
}

// Writes into the active data only, so a later SetSettings replaces these ids along with the rest.
// Networks other than these four are ignored.
void AdsSettings::SetAppIdForNetwork(const std::string& network, const std::string& appId) {
    auto d = settings();
    if (!d) return;
    if (network == AdNetwork::Admob)
        d->admob_app_id = appId;
    else if (network == AdNetwork::Applovin)
        d->applovin_app_id = appId;
    else if (network == AdNetwork::IronSource)
        d->ironsource_app_id = appId;
    else if (network == AdNetwork::KWBTarget)
        d->target_ad_root = appId;
}

std::string AdsSettings::FindDemoAppIDForNetwork(const std::string& network,
                                                 engine::RuntimePlatform platform) {
    if (network == AdNetwork::Admob) {
        if (platform == engine::RuntimePlatform::IPhonePlayer)
            return "ca-app-pub-3940256099942544~1458002511";
        if (platform == engine::RuntimePlatform::Android) return "ca-app-pub-3940256099942544~3347511713";
    }
    // Reached for other networks and for Admob on other platforms. Platforms besides the two
    // mobile ones are all logged as "LinuxPlayer".
    const char* name = platform == engine::RuntimePlatform::Android        ? "Android"
                       : platform == engine::RuntimePlatform::IPhonePlayer ? "IPhonePlayer"
                                                                           : "LinuxPlayer";
    AdsManager::LogError("Not found Demo " + network + " App Id for " + name);
    return {};
}

// Only Adaptive is told apart; other configured sizes, and missing settings, give 320x50.
AdSize AdsSettings::GetDefaultBannerSize() {
    auto d = settings();
    if (d && d->banner_size == Core::AdSizeName::Adaptive) return AdSize::Adaptive_banner();
    return AdSize::Standard_banner_320x50();
}

// The result points into the active settings' own list, so it is valid only while that data lives
// and its list is unchanged. Copy the entry, or hold settings(), to keep it longer.
const Mediation::MediationInfo* AdsSettings::FindMediationInfo(const std::string& identifier) {
    auto d = settings();
    if (!d || !d->providers) return nullptr;
    for (const Mediation::MediationInfo& info : *d->providers)
        if (info.identifier() == identifier) return &info;
    return nullptr;
}

// Only 1 counts as tagged; any other stored number reads as false.
bool AdsSettings::Content::IsTaggedForChildren() {
    auto d = settings();
    return d && d->children_tagged == 1;
}

// Listeners are told on each call, even if the value is the same or there are no settings to store
// it in.
void AdsSettings::Content::SetTaggedForChildren(bool forChildren) {
    if (auto d = settings()) d->children_tagged = forChildren ? 1 : 0;
    Tell<IListener>(s_state.contentListeners,
                    [forChildren](IListener* l) { l->OnTaggedForChildrenChanged(forChildren); });
}

bool AdsSettings::Content::IsDesignedForFamilies() {
    auto d = settings();
    return d && d->for_families == 1;
}

void AdsSettings::Content::SetDesignedForFamilies(bool forFamilies) {
    if (auto d = settings()) d->for_families = forFamilies ? 1 : 0;
    Tell<IListener>(s_state.contentListeners,
                    [forFamilies](IListener* l) { l->OnDesignedForFamiliesChanged(forFamilies); });
}

ContentRating AdsSettings::Content::GetContentRating() {
    auto d = settings();
    return d ? d->ratingFilter : ContentRating::None;
}

void AdsSettings::Content::SetContentRating(ContentRating rating) {
    if (auto d = settings()) d->ratingFilter = rating;
    Tell<IListener>(s_state.contentListeners, [rating](IListener* l) { l->OnRatingFilterChanged(rating); });
}

// Needs no EnsureInit, because initialisation leaves the content listeners alone.
void AdsSettings::Content::AddFiltersListener(IListener* listener) {
    AddOnce(s_state.contentListeners, listener);
}

void AdsSettings::Content::RemoveFiltersListener(IListener* listener) {
    RemoveFrom(s_state.contentListeners, listener);
}

} // namespace KWB::ADS
