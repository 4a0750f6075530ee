#pragma once
// One status record of one network for one ad type, as the SDK hands it over in JSON, and the array form
// {"infos": [...]}. Missing fields take their defaults; out-of-range states read as Pending.
#include "ads/mediation/IAdStatus.h"
#include "engine/android/JavaObject.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace KWB::ADS::Android {

class AdStatusHandler : public IAdStatus {
public:
    int type = 0;
    std::string name;
    int state = 4;
    int ready = 0;
    std::string error;
    std::string version;
    /// The SDK's bridge object (set after parsing).
    std::shared_ptr<engine::android::JavaObject> bridge;

    /// Reads one record; throws nlohmann::json::exception on a field of the wrong kind.
    static std::shared_ptr<AdStatusHandler> FromJson(const nlohmann::json& j);
    /// Parses one record from text; throws on malformed text.
    static std::shared_ptr<AdStatusHandler> Parse(const std::string& text);

    AdType GetAdType() override { return static_cast<AdType>(type); }
    Core::AdStatus status() override;
    std::string GetIdentifier() override { return name; }
    std::string GetNetwork() override { return name; }
    std::string GetMediationInfo() override { return version; }
    std::string GetError() override { return error; }
    bool IsReady() override { return ready == 1; }
    /// "toggleIgnoreModeFor"(type, name) on the bridge object.
    void ToggleIgnoreMode() override;
    std::string GetLoadingMode() override { return {}; }
};

struct AdStatusArray {
    std::vector<std::shared_ptr<AdStatusHandler>> infos;
    /// A missing "infos" counts as empty; throws on malformed text.
    static AdStatusArray Parse(const std::string& text);
};

} // namespace KWB::ADS::Android
