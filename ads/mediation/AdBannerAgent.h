#pragma once
// Banner slots: the position and size of the banner the network has loaded (written by the provider's slot
// when it requests), and the orientation banner whose loaded ad is valid only in the screen orientation it
// was made for; after a turn it is hidden and requested again.
#include "ads/mediation/AdAgent.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"

#include <memory>

namespace KWB::ADS::Mediation {

class AdBannerAgent : public AdAgent {
public:
    static constexpr AdPosition no_position = static_cast<AdPosition>(255);

    AdPosition loadedPosition = no_position;
    AdSize loadedSize = AdSize(0, 0);

    virtual void HideAd() = 0;
    void Dispose() override;
    /// The manager's position and size (what a request asks for).
    AdPosition GetPosition() const;
    AdSize GetSize() const;
};

class AdBannerOrientationAgent : public AdBannerAgent {
public:
    bool loadedLandscape = false;

    /// Records the current orientation and listens to the orientation monitor.
    AdBannerOrientationAgent();

    bool IsAdCached() override;
    void OnAdLoaded() override;
    /// Logs, then "After orientation changed" 1.5 s of real time later.
    virtual void OnOrientationChanged();
    virtual void OnOrientationAfterChanged();
    /// Hides the banner and fails with "Orientation changed" for 2 s, so it is requested again.
    void OnAdShouldReload();

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace KWB::ADS::Mediation
