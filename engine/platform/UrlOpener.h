#pragma once
// Opens links in the desktop's browser. Only http, https and market links are accepted; a market link
// "market://details?id=X..." opens the matching https store page. The browser is started with an
// argument list (xdg-open URL), never through a shell.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    /// Starts a program from an argument list; answers whether it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// Whether `url` may be opened: scheme http, https (with a host) or market, at most 2048 characters,
    /// no spaces, control characters, quotes or backslashes.
    static bool IsAllowed(std::string_view url);
    /// The URL the desktop opens: market links become https store pages, others stay; nullopt when refused.
    static std::optional<std::string> DesktopUrl(std::string_view url);
    /// Opens the URL; a refused URL logs one warning and answers false.
    static bool Open(std::string_view url);
    /// Replaces the launcher (tests record instead of starting a browser); null restores xdg-open.
    static void SetLauncher(Launcher launcher);
};

} // namespace engine
