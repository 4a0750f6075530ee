#pragma once
// The rewarded waterfall: 1.5 times the loading mode's interval; the game ads manager hears completions and
// closes before the facade's events.
#include "ads/mediation/AdBaseManager.h"

namespace KWB::ADS::Core {

class RewardedManager : public AdBaseManager {
public:
    RewardedManager(const std::vector<int>& settings, const std::vector<MediationInfo>* all_providers,
                    RewardedManager* source);

    float GetRequestInterval() override { return 1.5f * AdBaseManager::GetRequestInterval(); }
    void OnFailedToLoad(AdAgent& slot) override;
    void OnCompleted(AdAgent& slot) override;
    void OnClosed(AdAgent& slot) override;
};

} // namespace KWB::ADS::Core
