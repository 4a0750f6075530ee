#pragma once
// The read-only face of an ad slot for the debug views and the ads manager's status event.
#include "ads/mediation/AdStatus.h"
#include "framework/bridges/AdType.h"

#include <string>

namespace KWB::ADS {

class IAdStatus {
public:
    virtual ~IAdStatus() = default;
    virtual AdType GetAdType() = 0;
    virtual Core::AdStatus status() = 0;
    virtual std::string GetIdentifier() = 0;
    virtual std::string GetNetwork() = 0;
    virtual std::string GetMediationInfo() = 0;
    virtual std::string GetError() = 0;
    virtual bool IsReady() = 0;
    virtual void ToggleIgnoreMode() = 0;
    virtual std::string GetLoadingMode() = 0;
};

} // namespace KWB::ADS
