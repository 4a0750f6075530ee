#pragma once
// One mediation entry as the waterfall and the debug views see it.
#include "ads/mediation/LoadingNetMode.h"
#include "engine/core/SettingsAsset.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace KWB::ADS {

class IMediationInfo {
public:
    virtual ~IMediationInfo() = default;
    virtual std::string network() const = 0;
    virtual std::string label() const = 0;
    virtual std::string arguments() const = 0;
    virtual std::string identifier() const = 0;
    virtual int lvl() const = 0;
    /// Sets the loading mode only while it is Unknown.
    virtual void SetLoadingModeDefault(Mediation::LoadingNetMode mode) = 0;
    virtual bool IsDemo() const = 0;

    /// The settings text read as JSON into a new T (a registered record); T's defaults when unreadable.
    template <class T> std::shared_ptr<T> ParseArgs() const {
        auto value = std::make_shared<T>();
        nlohmann::json j = nlohmann::json::parse(arguments(), nullptr, false);
        if (!j.is_discarded()) engine::ReadRecordJson(j, *value, "settings of " + identifier());
        return value;
    }
};

} // namespace KWB::ADS
