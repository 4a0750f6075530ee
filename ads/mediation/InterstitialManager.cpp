/*
 * Adds to the base waterfall's handling of failures and closes the report to the game that the
 * interstitial has ended.
 */
#include "ads/mediation/InterstitialManager.h"

#include "ads/mediation/AdsManager.h"
#include "framework/bridges/AdsInterop.h"

namespace KWB::ADS::Core {

void InterstitialManager::OnFailedToLoad(AdAgent& slot) {
    AdBaseManager::OnFailedToLoad(slot);
    // Slots other than the active one may fail without ending anything for the game.
    if (slot.index == active_index) {
        AdsInterop::InterstitialClosed();
        active_index = -1;
    }
}

void InterstitialManager::OnClosed(AdAgent& slot) {
    AdBaseManager::OnClosed(slot);
    if (AdsInterop::interstitial_shown()) AdsManager::ResetLastInterstitialTime();
    AdsInterop::InterstitialClosed();
}

} // namespace KWB::ADS::Core
