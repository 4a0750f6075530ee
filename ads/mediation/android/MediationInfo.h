#pragma once
// A mediation entry as the SDK reports it: only a name, which serves as network, label and identifier;
// and the array form {"infos": [...]}.
#include "ads/mediation/IMediationInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB::ADS::Android {

class MediationInfo : public IMediationInfo {
public:
    std::string name;

    std::string network() const override { return name; }
    std::string label() const override { return name; }
    std::string arguments() const override { return {}; }
    std::string identifier() const override { return name; }
    int lvl() const override { return 0; }
    /// Not supported on these records: throws NotImplementedException.
    void SetLoadingModeDefault(Mediation::LoadingNetMode mode) override;
    bool IsDemo() const override { return false; }
};

struct MediationInfoArray {
    std::vector<std::shared_ptr<MediationInfo>> infos;
    /// A missing "infos" counts as empty; throws on malformed text.
    static MediationInfoArray Parse(const std::string& text);
};

} // namespace KWB::ADS::Android
