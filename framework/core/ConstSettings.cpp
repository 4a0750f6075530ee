/*
 * Derives store links, a version number and icon paths from the application's identity and
 * settings. A link starts with the alias, becomes a market address for the running platform and
 * then gains campaign parameters. An empty string means "not available" at each stage and is
 * passed on to the caller instead of a partial link.
 */
#include "framework/core/ConstSettings.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "framework/core/IdentifierIOS.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/Utils.h"

#include <filesystem>
#include <limits>

namespace KWB {

namespace {
std::string Esc(std::string_view v) {
    return engine::net::WebRequest::EscapeURL(v);
}

// Accepts ASCII letters, digits, dot, underscore and hyphen only, which rules out path separators.
// "." and ".." consist of allowed characters but name folders, so they are refused first.
bool PlainName(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
} // namespace

// On iOS the store id counts only if its data belongs to this very bundle; otherwise the alias is
// empty, and GetMarketURL logs an error and yields no link.
std::string ConstSettings::GetApplicationAlias(engine::RuntimePlatform platform) {
    const std::string& id = engine::Application::identifier();
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
        const IdentifierIOS::Data& d = IdentifierIOS::data();
        return d.bundle == id ? d.id : std::string();
    }
    return id;
}

std::string ConstSettings::GetApplicationAlias() {
    return GetApplicationAlias(engine::Application::platform());
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
    if (app_alias.size() < 2) {
        engine::Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        // A missing store address gives an empty link without a log entry, unlike an alias that is
        // too short.
        const std::string& store = KWBSettings::settings().ios_store_url;
        return store.empty() ? std::string() : store + Esc(app_alias);
    }
    return "market://details?id=" + Esc(app_alias);
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
    std::string market = GetMarketURL(app_alias);
    // Without a source the other campaign values are dropped too, and the plain market link is
    // returned.
    if (market.empty() || utm_source.empty()) return market;
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android: {
        // The referrer is itself an escaped query: its values are escaped once for it and once for the link.
        std::string out = market + "&referrer=utm_source%3D" + Esc(Esc(utm_source));
        // %26 and %3D are an escaped "&" and "=", which keeps the medium inside the referrer value
        // instead of making it a parameter of the link. A value "a&b" becomes "a%26b", then
        // "a%2526b".
        if (!utm_medium.empty()) out += "%26utm_medium%3D" + Esc(Esc(utm_medium));
        if (!utm_campaign.empty()) out += "%26utm_campaign%3D" + Esc(Esc(utm_campaign));
        return out;
    }
    case engine::RuntimePlatform::IPhonePlayer: {
        const std::string& service = KWBSettings::settings().ios_deep_link_url;
        if (service.empty()) return market;
        // The market link is escaped as a whole, so its own "?" and "&" stay within the `link`
        // parameter. The values after it are ordinary parameters and are escaped once.
        std::string out = service + "?link=" + Esc(market);
        if (!bundleName.empty()) out += "&ibi=" + Esc(bundleName);
        out += "&isi=" + Esc(app_alias);
        out += "&utm_source=" + Esc(utm_source);
        if (!utm_medium.empty()) out += "&utm_medium=" + Esc(utm_medium);
        if (!utm_campaign.empty()) out += "&utm_campaign=" + Esc(utm_campaign);
        return out + "&efr=1";
    }
    default:
        return market;
    }
}

std::string ConstSettings::GetApplicationMarketURL() {
    return GetUTMLink(GetApplicationAlias(), "OpenSelf", "kwb_referral", {},
                      engine::Application::identifier());
}

// Joins all digits and skips everything else: "1.2.3" gives 123 and "v2.05" gives 205. Text
// without digits gives 1, while "0.0" gives 0.
std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    if (version_str.empty()) return 1;
    std::uint64_t n = 0;
    bool any = false;
    for (char c : version_str) {
        if (c < '0' || c > '9') continue;
        any = true;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
        // Testing after each digit keeps the 64-bit sum from overflowing on long input; a number
        // above 4294967295 gives 1.
        if (n > std::numeric_limits<std::uint32_t>::max()) return 1;
    }
    return any ? static_cast<std::uint32_t>(n) : 1;
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(engine::Application::version());
}

// Returns where the icon belongs and creates the folder, but not the file. An empty result means
// that there is no path to use.
std::string ConstSettings::GetStorageIconPath(std::string_view alias) {
    if (alias.empty()) return {};
    // Only the part before the first slash names the file: "game/extra" gives "game.png", and an
    // alias without a slash is used whole. A leading slash leaves an empty name, which is refused
    // below.
    std::string_view name = alias.substr(0, alias.find('/'));
    if (!PlainName(name)) {
        engine::Log::WarningOnce(
            "KWBPromo-alias", "ConstSettings: icon of an app alias that is not a plain name is not cached");
        return {};
    }
    namespace fs = std::filesystem;
    fs::path folder = fs::path(engine::Application::persistentDataPath()) / "KWBPromo";
    try {
        // An existing folder is no error; a failure is logged and ends in an empty path instead of
        // an exception for the caller.
        fs::create_directories(folder);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Create storage icon");
        return {};
    }
    fs::path file = folder / (std::string(name) + ".png");
    // The name holds no separator, so the file lies directly in the folder; checked once more all the same.
    if (file.lexically_normal().parent_path() != folder.lexically_normal()) return {};
    return file.string();
}

} // namespace KWB
