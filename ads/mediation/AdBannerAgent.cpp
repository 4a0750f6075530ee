/*
 * Gives banner slots their position and size from the manager and ties an orientation banner to
 * the way the screen was turned when its ad loaded. The cached ad stops counting while the screen
 * is turned the other way and counts again, without a new load, once it is turned back.
 */
#include "ads/mediation/AdBannerAgent.h"

#include "ads/mediation/AdBaseManager.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/OrientationMonitor.h"

namespace KWB::ADS::Mediation {

void AdBannerAgent::Dispose() {
    ad_ready = false;
    loadedPosition = no_position;
    loadedSize = AdSize(0, 0);
}

AdPosition AdBannerAgent::GetPosition() const {
    return manager ? manager->GetPosition() : AdPosition::Undefined;
}

AdSize AdBannerAgent::GetSize() const {
    return manager ? manager->GetSize() : AdSize(0, 0);
}

// The handler watches a token of its own because weak_from_this() is still empty in a constructor;
// m_alive dies with the slot, and later events then do nothing.
AdBannerOrientationAgent::AdBannerOrientationAgent() {
    loadedLandscape = OrientationMonitor::IsLandscape();
    // The monitor's event outlives slots: the handler checks that this slot still exists.
    OrientationMonitor::AddOnOrientationChanged([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock()) OnOrientationChanged();
    });
}

bool AdBannerOrientationAgent::IsAdCached() {
    return ad_ready && loadedLandscape == OrientationMonitor::IsLandscape();
}

void AdBannerOrientationAgent::OnAdLoaded() {
    // The orientation is recorded with the load step on the main thread.
    PostStep([this] {
        const bool landscape = OrientationMonitor::IsLandscape();
        if (loadedLandscape != landscape) {
            loadedLandscape = landscape;
            Log(std::string("Ad ready for orientation ") + (landscape ? "Landscape" : "Portrait"));
        }
        // Called directly, as the base OnAdLoaded would post a further frame. The orientation is
        // recorded first, so IsAdCached is already right when LoadStep notifies the manager.
        LoadStep();
    });
}

void AdBannerOrientationAgent::OnOrientationChanged() {
    Log("Before orientation changed");
    std::weak_ptr<AdAgent> weak = weak_from_this();
    DelayedCallHandler::DelayedCall(
        [weak] {
            if (auto self = std::static_pointer_cast<AdBannerOrientationAgent>(weak.lock()))
                self->OnOrientationAfterChanged();
        },
        1.5f, true);
}

void AdBannerOrientationAgent::OnOrientationAfterChanged() {
    Log("After orientation changed");
}

void AdBannerOrientationAgent::OnAdShouldReload() {
    HideAd();
    loadedLandscape = OrientationMonitor::IsLandscape();
    OnAdFailedToLoad("Orientation changed", 2);
}

} // namespace KWB::ADS::Mediation
