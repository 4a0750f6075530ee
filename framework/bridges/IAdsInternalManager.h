#pragma once
// What the back-ends show the service window: the last active ad and the state of the mediation.
#include "framework/bridges/AdType.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB::ADS {
class IAdStatus;
class IMediationInfo;
} // namespace KWB::ADS

namespace KWB::ADS::Core {

class IAdsInternalManager {
public:
    virtual ~IAdsInternalManager() = default;
    virtual std::string GetInfoLastActiveAd(AdType type) = 0;
    virtual std::vector<std::shared_ptr<IAdStatus>> GetAdMediationStatus(AdType type) = 0;
    virtual std::vector<std::shared_ptr<IMediationInfo>> GetAdMediationOrder(AdType type) = 0;
};

} // namespace KWB::ADS::Core
