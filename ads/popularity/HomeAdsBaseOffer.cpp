/*
 * Decides when the box scene may be offered and what follows when it closes. The launch from a
 * notification is read once into state shared by all offers, while the force flag belongs to each
 * offer and combines that state with the caller's wish.
 */
#include "ads/popularity/HomeAdsBaseOffer.h"

#include "ads/mediation/AdsManager.h"
#include "ads/popularity/HomeChildrenAdsData.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/bridges/NativeNotifications.h"

#include <limits>

namespace KWB::PopularNotify {

namespace {
struct State {
    bool initialised = false;
    bool nextShowByOpenNotify = false;
};
State s;
const bool s_reset = engine::StaticReset::Register([] { s = State{}; });
} // namespace

void HomeAdsBaseOffer::EnsureInit() {
    if (s.initialised) return;
    // Set before the permission test: if additional ads are not allowed at the first call, the
    // launch intent is not read by later calls either.
    s.initialised = true;
    if (!ADS::Core::AdsInterop::AllowAdditionalAd()) return;
    s.nextShowByOpenNotify = NativeNotifications::GetLaunchIntent() == ACTION_OPEN_NOTIFY;
    if (s.nextShowByOpenNotify) AnalyticsManager::Log("Notification", std::string("Open game by Push ads"));
}

bool HomeAdsBaseOffer::nextShowByOpenNotify() {
    EnsureInit();
    return s.nextShowByOpenNotify;
}

void HomeAdsBaseOffer::nextShowByOpenNotify(bool value) {
    // Initialising first matters, because a later first read would otherwise overwrite the value
    // set here.
    EnsureInit();
    s.nextShowByOpenNotify = value;
}

HomeAdsBaseOffer::HomeAdsBaseOffer(bool is_force_show_) {
    EnsureInit();
    is_force_show(is_force_show_);
}

void HomeAdsBaseOffer::is_force_show(bool value) {
    // Passing false still forces the offer while the launch flag is set; without permission
    // nothing forces it.
    field_force_show = (s.nextShowByOpenNotify || value) && ADS::Core::AdsInterop::AllowAdditionalAd();
    // The lowest float lies further back than any real show time, so an interval counted from it
    // has already run out.
    if (field_force_show) last_show_time = std::numeric_limits<float>::lowest();
}

bool HomeAdsBaseOffer::IsEmpty() {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) return true;
    return IsInvalidOfferScene(OfferScene());
}

bool HomeAdsBaseOffer::IsValid() {
    if (field_force_show) return true;
    auto list = ScenesList();
    return list && !list->empty();
}

bool HomeAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    // Permission is asked again because it may have changed since the flag was set; it outranks
    // force, and force outranks the base class's checks.
    if (!ADS::Core::AdsInterop::AllowAdditionalAd()) return false;
    if (field_force_show) return true;
    return SceneOfferBase::CanBeShown(current_scene);
}

float HomeAdsBaseOffer::Interval(const std::string& current_scene) {
    return SceneOfferBase::Interval(current_scene);
}

OfferReply HomeAdsBaseOffer::OnClose() {
    SceneOfferBase::OnClose();
    // Force ends with this closing, even if no interstitial follows.
    field_force_show = false;
    if (HomeChildrenAdsData::isChildrenGame()) return OfferReply::Skipped;
    return AdsManager::ShowInterstitial(true) ? OfferReply::ShowWithAds : OfferReply::Skipped;
}

} // namespace KWB::PopularNotify
