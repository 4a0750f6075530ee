#pragma once
// The in-process waterfall, the ads back-end of every platform but Android. It answers false, nothing or an
// empty list for every type until its configuration has been loaded (LoadProvidersInfo).
#include "ads/mediation/AdsSettingsData.h"
#include "framework/bridges/IAdsInternalManager.h"
#include "framework/bridges/IAdsManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KWB::ADS::Core {

class AdBaseManager;
class BannerManager;
class InterstitialManager;
class RewardedManager;
class NetworkWrapper;

class MediationManager : public IAdsManager, public IAdsInternalManager {
public:
    bool ShowAd(AdType type, const std::string& network) override;
    bool HideAd(AdType type) override;
    bool IsAdLoaded(AdType type) override;
    bool IsEnabled(AdType type) override;
    void SetEnabled(AdType type, bool enabled) override;
    void SetMutedAdSounds(bool muted) override;

    /// The preference "lastadsinfoshowmediation" + the type's name: the last shown slot of that type.
    std::string GetInfoLastActiveAd(AdType type) override;
    std::vector<std::shared_ptr<IAdStatus>> GetAdMediationStatus(AdType type) override;
    std::vector<std::shared_ptr<IMediationInfo>> GetAdMediationOrder(AdType type) override;

    /// Loads the configuration (AdsSettings::Load) and builds the waterfall from it.
    static void LoadProvidersInfo();
    /// The completion of the configuration load. @warning Throws ArgumentNullException for null settings.
    static void CreateOrUpdateProviders(std::shared_ptr<AdsSettingsData> settings);
    /// Walks every existing type manager again.
    static void CallUpdateManagers();
    /// Small: the banner manager, Interstitial, Rewarded: theirs; other types and before the first build:
    /// null.
    static std::shared_ptr<AdBaseManager> GetManager(AdType type);
    /// The wrapper of that network, or null.
    static std::shared_ptr<NetworkWrapper> FindProvider(const std::string& network);

    static std::shared_ptr<BannerManager> banner_manager();
    static std::shared_ptr<InterstitialManager> interstitial_manager();
    static std::shared_ptr<RewardedManager> rewarded_manager();
    /// One wrapper per network of the configuration.
    static const std::map<std::string, std::shared_ptr<NetworkWrapper>>& networks();

private:
    static std::map<std::string, std::shared_ptr<NetworkWrapper>>
    CreateWrappers(const std::vector<Mediation::MediationInfo>& providers);
};

} // namespace KWB::ADS::Core
