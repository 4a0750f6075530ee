#pragma once
// The back-end the ads subsystem installs into the ads facade.
#include "framework/bridges/AdType.h"

#include <string>

namespace KWB::ADS::Core {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    /// True when the show request was accepted; `network` names a preferred network (empty: any).
    virtual bool ShowAd(AdType type, const std::string& network) = 0;
    virtual bool HideAd(AdType type) = 0;
    virtual bool IsAdLoaded(AdType type) = 0;
    virtual bool IsEnabled(AdType type) = 0;
    virtual void SetEnabled(AdType type, bool enabled) = 0;
    virtual void SetMutedAdSounds(bool muted) = 0;
};

} // namespace KWB::ADS::Core
