#pragma once
// The service settings asset, resource "KWBServiceSettings": server addresses, signing texts and the service
// access code. services.json in the persistent data folder overrides any of its fields, so a deployment
// replaces them without a build; a malformed file gives one log line and the asset's values. Read once per
// run. No value of it is ever logged or shown.
#include <string>
#include <string_view>

namespace KWB {

struct KWBServiceSettingsData {
    /// Base address of the maker's promotion server (empty: no request).
    std::string promo_server_url;
    /// Base address of the maker's data server (empty: no request).
    std::string data_server_url;
    /// Signing text of the advertising order request.
    std::string ads_order_signing;
    /// Signing text of the home-ads content request.
    std::string home_ads_signing;
    /// Signing text of the promotion set request.
    std::string promo_set_signing;
    /// Base addresses may be plain http (test servers); https only when false.
    bool allow_http = false;
    /// Base address of the store whose app page tells the current version (empty: no request).
    std::string store_page_url;
    /// 32 ASCII characters: the key of the framework's encryption tool.
    std::string encryption_key = "Q7w!rT2#zLm8^bN4&xVc6*hJ9+kP3$sD";
    /// "salt:" + lower-case hex SHA-256 of salt + code.
    std::string service_access_code =
        "kwbservice:3d272976caecc2c1064931a65f09c9df73798337ed39e68b522481cdcc292f8e";
};

class KWBServiceSettings {
public:
    static constexpr const char* kResource = "KWBServiceSettings";
    static constexpr const char* kOverrideFile = "services.json";

    /// The settings (read on first access).
    static const KWBServiceSettingsData& settings();
    /// Whether `url` may serve as a base address: not empty, https, or http while allow_http is on.
    static bool IsUsableBaseUrl(std::string_view url);
    /// Drops the read settings; the next access reads them again (tests).
    static void Reload();
};

} // namespace KWB
