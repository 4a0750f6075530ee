#pragma once
// A network provider of the in-process waterfall: starts the network's code once and makes one ad slot per
// mediation entry and ad type. Provider classes declare their networks and factory in
// AdsProviderNetAttribute.
#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/IAdProviderListener.h"
#include "ads/mediation/IMediationInfo.h"

#include <memory>

namespace KWB::ADS::Mediation {

class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    /// Hands the provider an entry of its network (also when the network has started already).
    virtual void PrepareSettings(const IMediationInfo& info) = 0;
    /// Starts the network; the provider reports the end of the start to `listener`.
    virtual void InitMain(std::shared_ptr<IAdProviderListener> listener) = 0;
    /// A banner slot for the entry, or null when the network has no banners.
    virtual std::shared_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) = 0;
    virtual std::shared_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) = 0;
    virtual std::shared_ptr<AdAgent> InitRewarded(const IMediationInfo& info) = 0;
};

} // namespace KWB::ADS::Mediation
