/*
 * Applies values from the remote settings service to the ads configuration and answers queries
 * about them. The queries go through EnsureInit, which on first use subscribes to updates and runs
 * Refresh; each later update runs Refresh again through UpdateRemoteSettings. Of the queried
 * values only the blacklist is kept in s_remote, while the others are read from the service at
 * each call.
 */
#include "ads/mediation/AdsSettings.h"
#include "engine/core/StaticReset.h"
#include "engine/services/RemoteSettings.h"
#include "framework/bridges/AdsInterop.h"

#include <cmath>

namespace KWB::ADS {

namespace {
using engine::services::RemoteSettings;

struct RemoteState {
    bool initialised = false;
    int listener = 0;
    std::optional<std::vector<std::string>> blacklist;
};
RemoteState s_remote;
const bool s_reset = engine::StaticReset::Register([] {
    // Without this, a reset would leave the old subscription beside the one that EnsureInit makes
    // next.
    if (s_remote.listener) RemoteSettings::RemoveUpdatedListener(s_remote.listener);
    s_remote = RemoteState{};
});
} // namespace

void AdsSettings::Remote::EnsureInit() {
    if (s_remote.initialised) return;
    // Set before Refresh, which calls EnsureInit itself; set later, the two would call each other
    // without end.
    s_remote.initialised = true;
    s_remote.listener = RemoteSettings::AddUpdatedListener([] { UpdateRemoteSettings(); });
    Refresh();
}

void AdsSettings::Remote::Refresh() {
    EnsureInit();
    if (auto d = settings()) {
        // The present value serves as the default, so an absent key keeps it, though as a whole
        // number: 30.5 becomes 30.
        d->interstitial_delay = static_cast<float>(RemoteSettings::GetInt(
            "delay_ad_intertitial", static_cast<int>(std::trunc(d->interstitial_delay))));
        SetBannerRefreshDelay(RemoteSettings::GetInt("refresh_banner", d->banner_refresh));
    }
    // Cleared first so that a list withdrawn by the service does not live on. Empty items are
    // skipped below: a,,b gives a and b, and a text without items leaves the list absent.
    s_remote.blacklist.reset();
    const std::string text = RemoteSettings::GetString("blacklist_ads", "");
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (!items.empty()) s_remote.blacklist = std::move(items);
}

void AdsSettings::Remote::UpdateRemoteSettings() {
    // Refresh comes first so that the status update works with the new values.
    Refresh();
    Core::AdsInterop::RefreshAdTypesStatus();
}

// The reference leads to shared state that the next Refresh replaces, so a caller that keeps the
// list must copy it.
const std::optional<std::vector<std::string>>& AdsSettings::Remote::networksBlacklist() {
    EnsureInit();
    return s_remote.blacklist;
}

bool AdsSettings::Remote::IsAdTypeEnabled(AdType type, bool defaultValue) {
    EnsureInit();
    switch (type) {
    case AdType::Small:
        return RemoteSettings::GetBool("use_ad_banner", defaultValue);
    case AdType::Interstitial:
        return RemoteSettings::GetBool("use_ad_interstitial", defaultValue);
    case AdType::Rewarded:
        return RemoteSettings::GetBool("use_ad_rewarded", defaultValue);
    default:
        return defaultValue;
    }
}

bool AdsSettings::Remote::IsCollectResponseInfo() {
    EnsureInit();
    return RemoteSettings::GetBool("analytics_response_info", false);
}

bool AdsSettings::Remote::IsCollectAdAllowedInfo() {
    EnsureInit();
    return RemoteSettings::GetBool("analytics_ad_allowed", false);
}

bool AdsSettings::Remote::IsAllowedAdNoNetwork() {
    EnsureInit();
    return RemoteSettings::GetBool("allow_ad_no_net", false);
}

int AdsSettings::Remote::GetRefreshBannerDelay(int defaultValue) {
    EnsureInit();
    return RemoteSettings::GetInt("refresh_banner", defaultValue);
}

int AdsSettings::Remote::GetInterstitialInterval(int defaultValue) {
    EnsureInit();
    // Refresh reads the same key, so the two places must change together.
    return RemoteSettings::GetInt("delay_ad_intertitial", defaultValue);
}

} // namespace KWB::ADS
