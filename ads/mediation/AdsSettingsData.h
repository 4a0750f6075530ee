#pragma once
// The ads configuration: mediation entries, the per-type index lists, application identifiers, consent and
// child-directed flags, delays, loading mode and the debug switch. A settings asset per platform
// ("AdsSettings" + platform name) and the JSON form of the advertising order share these field names. An
// order just read holds "not set" markers (5 for the byte flags, -1 for the delays, 255 for the loading mode)
// that the merge with the local asset replaces.
#include "ads/mediation/AdSizeName.h"
#include "ads/mediation/ContentRating.h"
#include "ads/mediation/LoadingManagerMode.h"
#include "ads/mediation/MediationInfo.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KWB::ADS::Core {

class AdsSettingsData {
public:
    static constexpr std::uint8_t kNotSetFlag = 5;
    static constexpr LoadingManagerMode kNotSetMode = static_cast<LoadingManagerMode>(255);

    std::vector<int> Banner;
    std::vector<int> Interstitial;
    std::vector<int> Rewarded;
    /// Absent until a list is given (an order without one is unreadable).
    std::optional<std::vector<Mediation::MediationInfo>> providers;
    std::string Location;
    std::string admob_app_id;
    std::string applovin_app_id;
    std::string ironsource_app_id;
    std::string target_ad_root;
    int allow_endless = 1;
    std::uint8_t children_tagged = 1;
    std::uint8_t for_families = 0;
    ContentRating ratingFilter = ContentRating::None;
    std::uint8_t ask_consent = 0;
    bool analyticsCollection = true;
    bool debugMode = false;
    float interstitial_delay = 30;
    int banner_refresh = 30;
    LoadingManagerMode loadingMode = LoadingManagerMode::Optimal;
    AdSizeName banner_size = AdSizeName::Standard;

    /// The asset of the platform, its demo set, or an empty set (see the source).
    static std::shared_ptr<AdsSettingsData> GetForPlatform(engine::RuntimePlatform platform);
    /// "IOS", "Android", or the empty text for other platforms.
    static std::string GetPlatformName(engine::RuntimePlatform platform);
    /// One AdMob demonstration entry serving every type, with the network's sample application id.
    void SetDemoSettings(engine::RuntimePlatform platform);
    /// Writes the "not set" markers.
    void SetEmptyForOverwrite();

    /// Reads an order's JSON over this object (missing fields keep their values); true when a provider list
    /// exists afterwards. Malformed text is logged and answers false; out-of-range enum values become "not
    /// set" with a log line.
    bool Overwrite(std::string_view jsonData);
    /// Merges the local asset `data` into this downloaded order.
    void Overwrite(const AdsSettingsData& data, bool overwriteOrderIfEmpty);
    /// The value part of the merge: markers take the local values; the order may only tighten the child
    /// and family flags and never gives consent.
    void OverwriteAdditional(const AdsSettingsData& data);
    /// Appends the endless "KWBTarget" entry to the lists that hold another "KWBTarget" entry.
    void AddTargetAdToEnd();
    /// The order's address on the promotion server. @warning Throws KeyNotFoundException when the alias, the
    /// server address or the signing text is missing.
    static std::string BuildRemoteUrl(std::string_view location, engine::RuntimePlatform platform);

    bool HasEntries() const { return providers && !providers->empty(); }
    /// Replaces out-of-range enum and flag values by the "not set" markers (orders) or the defaults
    /// (assets), one log line each.
    void ClampValues(bool asOrder);

    // Field access for the registry (the list may be absent).
    std::vector<Mediation::MediationInfo> GetProvidersField() const {
        return providers.value_or(std::vector<Mediation::MediationInfo>{});
    }
    void SetProvidersField(std::vector<Mediation::MediationInfo> list) { providers = std::move(list); }
};

} // namespace KWB::ADS::Core
