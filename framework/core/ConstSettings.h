#pragma once
// The application's identity and store links. Query values in links are escaped; the icon cache path accepts
// only plain names.
#include "engine/core/Engine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace KWB {

class ConstSettings {
public:
    /// The application identifier; on the iPhone the IdentifierIOS id when its bundle is this application's.
    static std::string GetApplicationAlias(engine::RuntimePlatform platform);
    static std::string GetApplicationAlias();
    /// The store page of an app: empty (and an error) for an alias shorter than 2 characters; on the iPhone
    /// the settings' ios_store_url followed by the alias (empty while that setting is empty).
    static std::string GetMarketURL(std::string_view app_alias);
    /// The store link with campaign tags (each given value escaped); on the iPhone through the settings'
    /// ios_deep_link_url (the plain store link while that setting is empty).
    static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                  std::string_view utm_medium, std::string_view utm_campaign,
                                  std::string_view bundleName);
    /// The link to this application's own store page.
    static std::string GetApplicationMarketURL();
    /// All decimal digits of the text as one number ("1.2.3" gives 123); 1 when empty, digitless or too
    /// large.
    static std::uint32_t GetVersionNumber(std::string_view version_str);
    static std::uint32_t GetVersionNumber();
    /// The icon cache file of an app alias under the persistent data folder's "KWBPromo"; empty (no caching)
    /// for an empty alias or one that is not a plain name (letters, digits, '.', '_', '-'; not "." or "..").
    static std::string GetStorageIconPath(std::string_view alias);
};

} // namespace KWB
