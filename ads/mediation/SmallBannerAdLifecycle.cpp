/*
 * Connects the banner lifecycle to the facade, which carries out show, hide and refresh. The ads
 * manager holds the one installed lifecycle and the enabled test compares against it, so a
 * replaced lifecycle reports itself as disabled.
 */
#include "ads/mediation/SmallBannerAdLifecycle.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/ServiceFade.h"

namespace KWB::ADS::Core {

SmallBannerAdLifecycle::SmallBannerAdLifecycle() : BaseBannerLifecycle(AdsSettings::GetDefaultBannerSize()) {}

void SmallBannerAdLifecycle::Install(std::shared_ptr<SmallBannerAdLifecycle> lifecycle) {
    // The fade service is handed raw pointers, so the previous lifecycle leaves it before the ads
    // manager lets go of what may be the last reference.
    if (auto previous = AdsManager::smallBannerLifecycle()) ServiceFade::RemoveReceiver(previous.get());
    SmallBannerAdLifecycle* raw = lifecycle.get();
    AdsManager::SetSmallBannerLifecycle(std::move(lifecycle));
    ServiceFade::AddReceiver(raw);
    AdsManager::Log(raw->ClassName() + " with system linked");
}

bool SmallBannerAdLifecycle::IsVisibleOnScene(const std::string&) {
    return true;
}

bool SmallBannerAdLifecycle::Refresh(AdPosition ad_pos, AdSize ad_size) {
    // Replaced before the base call, so that the base class and the facade both get 320 x 50.
    if (ad_size == AdSize::Smart_banner()) ad_size = AdSize::Standard_banner_320x50();
    if (!BaseBannerLifecycle::Refresh(ad_pos, ad_size)) return false;
    AdsInterop::RefreshBannerAd(ad_pos, ad_size);
    return true;
}

bool SmallBannerAdLifecycle::InternalShow() {
    return AdsInterop::ShowAd(AdType::Small);
}

void SmallBannerAdLifecycle::InternalHide() {
    AdsInterop::HideAd(AdType::Small);
}

bool SmallBannerAdLifecycle::IsInternalEnabled() {
    return AdsManager::smallBannerLifecycle().get() == this && AdsManager::IsAdsProcessing(AdType::Small);
}

} // namespace KWB::ADS::Core
