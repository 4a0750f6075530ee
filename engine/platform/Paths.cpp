/*
 * Works out the two storage folders and creates them when they are asked for. A root from
 * SetDataRoot comes first, then the engine's dataDir; the XDG variables and HOME count only when
 * both are empty.
 */
#include "engine/platform/Paths.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path s_root;
const bool s_reset = StaticReset::Register([] { s_root.clear(); });

// An empty variable counts as unset. With HOME unset or empty as well, the folder goes under /tmp.
std::filesystem::path xdg(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return std::filesystem::path(v) / "gorva";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / fallback / "gorva";
}

// SetDataRoot's folder, else the one the engine was started with.
const std::filesystem::path& root() {
    return s_root.empty() ? Engine::config().dataDir : s_root;
}

// An existing folder is no error. On failure the path is still returned after the warning, so
// callers must expect file operations there to fail.
std::filesystem::path ensure(std::filesystem::path p) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec)
        Log::WarningOnce("paths:" + p.string(), "Cannot create folder " + p.string() + ": " + ec.message());
    return p;
}
} // namespace

std::filesystem::path Paths::persistentDataPath() {
    (void)s_reset;
    return ensure(root().empty() ? xdg("XDG_DATA_HOME", ".local/share") : root() / "data");
}

std::filesystem::path Paths::temporaryCachePath() {
    return ensure(root().empty() ? xdg("XDG_CACHE_HOME", ".cache") : root() / "cache");
}

void Paths::SetDataRoot(const std::filesystem::path& dir) {
    s_root = dir;
}

} // namespace engine
