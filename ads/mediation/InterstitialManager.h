#pragma once
// The interstitial waterfall: a shown slot that fails instead of closing still ends the ad for the game, and
// a close restarts the interstitial delay while the facade still counts the ad as on screen.
#include "ads/mediation/AdBaseManager.h"

namespace KWB::ADS::Core {

class InterstitialManager : public AdBaseManager {
public:
    InterstitialManager(const std::vector<int>& settings, const std::vector<MediationInfo>* all_providers,
                        InterstitialManager* source)
        : AdBaseManager(AdType::Interstitial, settings, all_providers, source) {}

    void OnFailedToLoad(AdAgent& slot) override;
    void OnClosed(AdAgent& slot) override;
};

} // namespace KWB::ADS::Core
