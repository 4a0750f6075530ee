/*
 * Forwards the ads interface to the SDK's Java bridge object. The constructor initializes the
 * settings, creates that object and subscribes to the facade's banner refresh event; later calls
 * mostly go straight to the object, with the ad type as an integer. Full-screen shows pass a
 * callback proxy that this class keeps and reuses. Status and order lists come back as JSON text
 * and are parsed here; a parse failure is logged and gives an empty list.
 */
#include "ads/mediation/android/CASBridge.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/android/AdStatusHandler.h"
#include "ads/mediation/android/AndroidClasses.h"
#include "ads/mediation/android/CASSettings.h"
#include "ads/mediation/android/MediationInfo.h"
#include "engine/android/JavaBridge.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/Utils.h"

namespace KWB::ADS::Android {

using engine::android::JavaBridge;
using engine::android::JavaObject;
using engine::android::Value;

namespace {
std::int32_t Int(AdType type) {
    return static_cast<std::int32_t>(type);
}
} // namespace

CASBridge::CASBridge(const std::optional<std::string>& appID, Core::AdTypeFlags adTypes) {
    interstitialCallback = std::make_shared<InterstitialAdCallback>();
    rewardedCallback = std::make_shared<RewardedAdCallback>();
    // Comes before the Java bridge is created, so that the settings are initialized by then.
    CASSettings::Initialize();
    // The activity and the player class are held only in this scope, so they are released on every path.
    std::shared_ptr<JavaObject> activity;
    {
        auto player = JavaBridge::RequireClass(JavaBridge::kPlayerClass);
        activity = player->GetStatic<std::shared_ptr<JavaObject>>("currentActivity");
    }
    const auto providers = AdsSettings::settings();
    // Missing settings or a missing provider list count as zero providers.
    const std::size_t providerCount = providers && providers->providers ? providers->providers->size() : 0;
    // An absent appID is passed as an empty Value and not as an empty text, so the Java side can
    // tell the two apart.
    obj =
        JavaBridge::NewObject(AndroidClasses::casBridge, activity, appID ? Value(*appID) : Value(),
                              static_cast<std::int32_t>(adTypes), engine::Application::engineName(),
                              engine::Application::engineVersion(), static_cast<std::int32_t>(providerCount));
    activity.reset();
    // The delegate is kept in a member because the same handler has to be given back when it is
    // removed.
    m_refreshHandler = engine::Delegate<void(AdPosition, AdSize)>(this, &CASBridge::onRefreshPosition);
    Core::AdsInterop::OnRefreshBannerAd += m_refreshHandler;
    try {
        // The event only brings later refreshes, so the current position and size are sent once
        // here.
        onRefreshPosition(AdsManager::GetAdPos(), AdsManager::GetAdSize());
    } catch (...) {
        // No destructor runs for a bridge that failed to build: take its handler back here.
        Core::AdsInterop::OnRefreshBannerAd -= m_refreshHandler;
        throw;
    }
    // Made last because the listener takes the bridge object at construction; it hears nothing
    // until EnableStatusChangedListener registers it.
    statusListener = std::make_shared<AdStatusListener>(obj);
}

CASBridge::~CASBridge() {
    // The facade outlives the bridge only in tests; never leave it a dangling handler.
    if (m_refreshHandler) Core::AdsInterop::OnRefreshBannerAd -= m_refreshHandler;
}

std::string CASBridge::GetInfoLastActiveAd(AdType type) {
    // None is answered here without a call to Java, as in the other queries by type.
    if (type == AdType::None) return {};
    return obj->Call<std::string>("getLastActiveMediation", Int(type));
}

std::vector<std::shared_ptr<IAdStatus>> CASBridge::GetAdMediationStatus(AdType type) {
    std::vector<std::shared_ptr<IAdStatus>> result;
    if (type == AdType::None) return result;
    const std::string text = obj->Call<std::string>("getMediationStatus", Int(type));
    // An empty text means there is no list; the parser would throw on it and an error would be
    // logged.
    if (text.empty()) return result;
    try {
        for (auto& record : AdStatusArray::Parse(text).infos) {
            // Without the bridge object the record's ToggleIgnoreMode would do nothing.
            record->bridge = obj;
            result.push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        Utils::LogException(e, "");
        result.clear();
    }
    return result;
}

std::vector<std::shared_ptr<IMediationInfo>> CASBridge::GetAdMediationOrder(AdType type) {
    std::vector<std::shared_ptr<IMediationInfo>> result;
    if (type == AdType::None) return result;
    const std::string text = obj->Call<std::string>("getMediationOrder", Int(type));
    if (text.empty()) return result;
    try {
        for (auto& info : MediationInfoArray::Parse(text).infos)
            result.push_back(std::move(info));
    } catch (const std::exception& e) {
        Utils::LogException(e, "");
        // Drops what was already added, so the caller gets the whole list or an empty one.
        result.clear();
    }
    return result;
}

// True means that the request went to the SDK, not that an ad appeared: a full-screen show that
// fails is reported later through onShowFailed. The network name is not used.
bool CASBridge::ShowAd(AdType type, const std::string&) {
    switch (type) {
    case AdType::Small:
        // The banner has no callback proxy, so null is passed in its place.
        obj->Call("show", Int(type), nullptr);
        return true;
    case AdType::Interstitial:
        obj->Call("show", Int(type), interstitialCallback);
        return true;
    case AdType::Rewarded:
        obj->Call("show", Int(type), rewardedCallback);
        return true;
    default:
        return false;
    }
}

bool CASBridge::HideAd(AdType type) {
    // Only the banner can be hidden from here; full-screen types answer false and no call is made.
    if (type != AdType::Small) return false;
    obj->Call("hideBanner");
    return true;
}

bool CASBridge::IsAdLoaded(AdType type) {
    if (type == AdType::None) return false;
    return obj->Call<bool>("isAdReady", Int(type));
}

bool CASBridge::IsEnabled(AdType type) {
    if (type == AdType::None) return false;
    return obj->Call<bool>("isEnabled", Int(type));
}

void CASBridge::SetEnabled(AdType type, bool enabled) {
    obj->Call("enableAd", Int(type), enabled);
}

void CASBridge::SetMutedAdSounds(bool) {}

Core::AdTypeFlags CASBridge::GetActiveAdFlags() {
    return static_cast<Core::AdTypeFlags>(obj->Call<std::int32_t>("getEnabledAdTypes"));
}

void CASBridge::SetBannerSize(AdSize size) {
    obj->Call("setBannerSize", static_cast<std::int32_t>(size.w), static_cast<std::int32_t>(size.h));
}

AdSize CASBridge::GetBannerSize() {
    const int h = obj->Call<std::int32_t>("getBannerHeight");
    const int w = obj->Call<std::int32_t>("getBannerWidth");
    return {w, h};
}

void CASBridge::SetBannerPosition(AdPosition pos) {
    obj->Call("setBannerPositionId", static_cast<std::int32_t>(pos));
}

AdPosition CASBridge::GetBannerPosition() {
    return static_cast<AdPosition>(obj->Call<std::int32_t>("getBannerPositionId"));
}

void CASBridge::onRefreshPosition(AdPosition pos, AdSize size) {
    // A size of 0 x 0 stands for no size, and only the position is sent. With 320 x 50 the
    // position, 320 and 50 go to Java in one call.
    if (size == AdSize(0, 0)) {
        SetBannerPosition(pos);
        return;
    }
    obj->Call("refreshBannerView", static_cast<std::int32_t>(pos), static_cast<std::int32_t>(size.w),
              static_cast<std::int32_t>(size.h));
}

void CASBridge::EnableStatusChangedListener() {
    // The flag keeps a second call from registering the listener twice. It is set only after the
    // Java call, so if that throws, a later call tries again.
    if (statusListenerEnabled) return;
    obj->Call("addStatusChangedListener", statusListener);
    statusListenerEnabled = true;
}

void CASBridge::DisableStatusChangedListener() {
    if (!statusListenerEnabled) return;
    // Must be the same listener object that was added, which is why it is kept for the life of the
    // bridge.
    obj->Call("removeStatusChangedListener", statusListener);
    statusListenerEnabled = false;
}

} // namespace KWB::ADS::Android
