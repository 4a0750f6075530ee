/*
 * Lets the base waterfall handle each slot event first, then passes completions and closes on to
 * the ads manager and the facade.
 */
#include "ads/mediation/RewardedManager.h"

#include "ads/mediation/AdsManager.h"
#include "framework/bridges/AdsInterop.h"

namespace KWB::ADS::Core {

// During the base constructor a virtual call reaches the base GetRequestInterval, so the factor
// can only be applied here: a base interval of 10 becomes 15.
RewardedManager::RewardedManager(const std::vector<int>& settings,
                                 const std::vector<MediationInfo>* all_providers, RewardedManager* source)
    : AdBaseManager(AdType::Rewarded, settings, all_providers, source) {
    // The base constructor gave taken-over slots the base interval.
    for (auto& slot : status)
        if (slot) slot->request_interval = GetRequestInterval();
}

void RewardedManager::OnFailedToLoad(AdAgent& slot) {
    AdBaseManager::OnFailedToLoad(slot);
    // A failure of the active slot also ends the show, so it is told as a close without a
    // completion.
    if (slot.index == active_index) {
        AdsManager::RewardedClosed();
        AdsInterop::RewardedClosed();
        active_index = -1;
    }
}

void RewardedManager::OnCompleted(AdAgent& slot) {
    AdBaseManager::OnCompleted(slot);
    AdsManager::RewardedComplete();
    AdsInterop::RewardedCompleted();
}

void RewardedManager::OnClosed(AdAgent& slot) {
    AdBaseManager::OnClosed(slot);
    AdsManager::RewardedClosed();
    AdsInterop::RewardedClosed();
}

} // namespace KWB::ADS::Core
