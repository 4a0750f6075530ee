#pragma once
// A mediation entry of the ads settings: a network, a label telling its entries apart, the network's own
// settings text, a priority level, a loading mode and an operating-system blacklist.
#include "ads/mediation/IMediationInfo.h"

#include <cstdint>
#include <string>

namespace KWB::ADS::Mediation {

class MediationInfo : public IMediationInfo {
public:
    static constexpr const char* demo_id = "DEMO";

    std::string net;
    std::string label_;
    std::string settings;
    int lvl_ = 0;
    LoadingNetMode load_mode = LoadingNetMode::Unknown;
    std::string blacklist_os;

    MediationInfo() = default;
    explicit MediationInfo(std::string net_);
    MediationInfo(std::string net_, std::string label, std::string settings_, int lvl = 0);

    /// The maker's network as the endless last resort: "KWBTarget", label "Endless".
    static MediationInfo CreateKWBTargetLow();

    std::string network() const override { return net; }
    std::string label() const override { return label_; }
    std::string arguments() const override { return settings; }
    /// `net`, or `net` + "_" + `label` when the label is set.
    std::string identifier() const override;
    int lvl() const override { return lvl_; }
    void SetLoadingModeDefault(LoadingNetMode mode) override;
    bool IsDemo() const override { return settings == demo_id; }

    /// Whether this entry is left out on this device: the remote network blacklist, then the OS rules.
    bool IsBlocked() const;

    /// Same network and label.
    bool operator==(const MediationInfo& o) const { return net == o.net && label_ == o.label_; }
    bool Equals(const MediationInfo& o) const { return *this == o; }
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    /// The OS rules alone, for a given system version (below 0: unknown, never blocked).
    bool IsBlockedForOS(float version) const;
};

} // namespace KWB::ADS::Mediation
