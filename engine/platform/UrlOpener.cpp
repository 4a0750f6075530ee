/*
 * Turns a link into a URL the desktop may open and hands it to xdg-open. Open relies on
 * DesktopUrl, which asks IsAllowed before it rewrites anything, so a refused link reaches neither
 * the launcher nor a new process. A launcher set through SetLauncher takes the place of the
 * built-in fork and exec. The mutex guards just that stored launcher.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <cctype>
#include <mutex>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {
std::mutex s_mutex;
UrlOpener::Launcher s_launcher;
const bool s_reset = StaticReset::Register([] {
    std::lock_guard lock(s_mutex);
    s_launcher = nullptr;
});

std::string lowerScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string s(url.substr(0, colon));
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Double fork so no zombie is left; the grandchild execs xdg-open.
bool spawn(const std::vector<std::string>& args) {
    // execvp needs a null-terminated array of non-const pointers. They point into `args`, which
    // has to stay unchanged until the fork is done.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv.data());
            _exit(127);
        }
        // The exit code tells the parent whether the second fork worked, 0 for yes and 1 for no.
        // _exit skips the exit handlers and stream buffers copied from the parent.
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    // Bytes are read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall under
    // the 0x20 test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    std::string scheme = lowerScheme(url);
    if (scheme == "http" || scheme == "https") {
        std::string_view rest = url.substr(scheme.size() + 1);
        if (rest.substr(0, 2) != "//") return false;
        rest.remove_prefix(2);
        auto hostEnd = rest.find_first_of("/?#");
        std::string_view host = rest.substr(0, hostEnd);
        return !host.empty() && host.front() != '@' && host.front() != ':';
    }
    // "market:" has 7 characters, so the slashes must sit at positions 7 and 8. DesktopUrl depends
    // on this when it cuts at 9.
    if (scheme == "market") return url.size() > 7 && url.substr(7, 2) == "//";
    return false;
}

std::optional<std::string> UrlOpener::DesktopUrl(std::string_view url) {
    (void)s_reset;
    if (!IsAllowed(url)) return std::nullopt;
    if (lowerScheme(url) != "market") return std::string(url);
    std::string_view rest = url.substr(9); // after "market://"
    // "details?id=X" and "details/?id=X" both shrink to "?id=X". "search?q=X" still starts with a
    // letter after these steps and is refused.
    if (rest.substr(0, 7) == "details") rest.remove_prefix(7);
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '?') return std::nullopt;
    return "https://play.google.com/store/apps/details" + std::string(rest);
}

bool UrlOpener::Open(std::string_view url) {
    auto target = DesktopUrl(url);
    if (!target) {
        Log::Warning("OpenURL: refused a link that is not http, https or market");
        return false;
    }
    Launcher launcher;
    {
        std::lock_guard lock(s_mutex);
        // The launcher is copied under the lock and called after its release, so it can itself
        // call SetLauncher without a deadlock.
        launcher = s_launcher;
    }
    std::vector<std::string> argv{"xdg-open", *target};
    bool ok = launcher ? launcher(argv) : spawn(argv);
    if (!ok) Log::Warning("OpenURL: could not start xdg-open");
    return ok;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    std::lock_guard lock(s_mutex);
    s_launcher = std::move(launcher);
}

} // namespace engine
