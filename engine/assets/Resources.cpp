/*
 * Maps a resource type and path to a file under the root's Resources folder, reads it with the
 * loader registered for that type and keeps the result in one process-wide state. A load passes
 * through the cache, the file search and the loader, which may load further resources. The stack
 * of loads under way catches cycles and tells which resource asked for which. Those records let a
 * preload scope reach nested resources even when the outer one comes from the cache.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

namespace {
struct LoaderEntry {
    std::vector<std::string> exts;
    Resources::AnyLoader fn;
};
using Key = std::pair<std::type_index, std::string>;
struct State {
    std::filesystem::path root = "assets";
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::map<Key, std::shared_ptr<void>> cache;
    std::vector<Key> loading;             ///< loads under way, outermost first
    std::map<Key, std::vector<Key>> uses; ///< what each resource asked for while it was read
    std::unordered_map<std::type_index, std::function<void(void*)>> preloads;
    std::unordered_map<std::type_index, std::function<void()>> waits; ///< for preloads that go on aside
    int preloadDepth = 0;
    std::set<Key> noted; ///< asked for inside the preload scope
};
State& st() {
    static State s;
    return s;
}
// A reset forgets everything but the assets root, so loaders and preload hooks must be registered
// again before the next load.
const bool g_reset = StaticReset::Register([] {
    st().cache.clear();
    st().loaders.clear();
    st().loading.clear();
    st().uses.clear();
    st().preloads.clear();
    st().waits.clear();
    st().preloadDepth = 0;
    st().noted.clear();
});

// Notes a key and, recursively, what it used. Inserting before descending stops at keys already
// noted, so shared or circular uses are walked once.
void noteIn(const Key& key) {
    if (!st().noted.insert(key).second) return;
    if (auto it = st().uses.find(key); it != st().uses.end())
        for (auto& used : it->second)
            noteIn(used);
}

/// Records that `key` was asked for: by the resource being read, and by the preload scope.
void noteUse(const Key& key) {
    // The innermost load is the one whose loader is running, so the use belongs to it. The list is
    // kept after the load because a cached resource's loader does not run again.
    if (!st().loading.empty()) {
        auto& list = st().uses[st().loading.back()];
        if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
    }
    if (st().preloadDepth > 0) noteIn(key);
}

std::string clean(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    // A leading slash would make the path absolute, and joining it to the base folder would drop
    // that folder. "\Sounds\click" becomes "Sounds/click".
    while (!p.empty() && p.front() == '/')
        p.erase(p.begin());
    return p;
}

bool unsafe(const std::string& p) {
    // Resource paths stay inside the Resources folder.
    if (p.find("..") != std::string::npos) return true;
    return false;
}

const std::string kNotFound = "";
} // namespace

void Resources::SetAssetsRoot(std::filesystem::path root) {
    st().root = std::move(root);
}
const std::filesystem::path& Resources::AssetsRoot() {
    return st().root;
}

void Resources::RegisterAny(std::type_index type, std::vector<std::string> exts, AnyLoader loader) {
    (void)g_reset;
    st().loaders[type] = LoaderEntry{std::move(exts), std::move(loader)};
}

std::filesystem::path Resources::Locate(std::type_index type, std::string_view path) {
    auto it = st().loaders.find(type);
    if (it == st().loaders.end()) return {};
    std::string p = clean(path);
    if (p.empty() || unsafe(p)) return {};
    auto base = st().root / "Resources";
    // Extensions are tried in the order registered: with {".wav", ".ogg"}, "click" finds click.wav
    // even when click.ogg exists too.
    for (auto& ext : it->second.exts) {
        auto f = base / (p + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    // A path that already carries its extension.
    auto f = base / p;
    std::error_code ec;
    if (std::filesystem::is_regular_file(f, ec)) {
        for (auto& ext : it->second.exts)
            if (p.size() > ext.size() && p.ends_with(ext)) return f;
    }
    return {};
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path, bool logMissing) {
    std::string p = clean(path);
    auto key = std::make_pair(type, p);
    if (auto c = st().cache.find(key); c != st().cache.end()) {
        noteUse(key);
        return c->second;
    }
    auto it = st().loaders.find(type);
    if (it == st().loaders.end()) {
        Log::Error("Resources: no loader for the type asked for '" + p + "'");
        return nullptr;
    }
    auto file = Locate(type, p);
    if (file.empty()) {
        if (logMissing) Log::WarningOnce("res:" + p, "Resource not found: " + p);
        return nullptr;
    }
    // A resource that includes itself (a template placing itself, directly or through others) loads nothing.
    auto& loading = st().loading;
    if (auto at = std::find(loading.begin(), loading.end(), key); at != loading.end()) {
        std::string chain;
        for (auto i = at; i != loading.end(); ++i)
            chain += i->second + " -> ";
        Log::Error("Resources: '" + p + "' includes itself: " + chain + p);
        return nullptr;
    }
    loading.push_back(key);
    std::shared_ptr<void> r;
    try {
        r = it->second.fn(file, p);
    } catch (const std::exception& e) {
        Log::Exception(e, "Resources: loading " + file.string() + ":");
        r = nullptr;
    }
    // Popped before noteUse below, so the use is recorded for the resource that asked and not for
    // this one. A std::exception is caught above so that this pop still runs.
    st().loading.pop_back();
    if (!r) {
        Log::WarningOnce("res:" + p, "Resource could not be read: " + file.string());
        return nullptr;
    }
    st().cache[key] = r;
    noteUse(key);
    return r;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllAny(std::type_index type, std::string_view folder) {
    std::vector<std::shared_ptr<void>> out;
    auto it = st().loaders.find(type);
    if (it == st().loaders.end()) return out;
    std::string f = clean(folder);
    while (!f.empty() && f.back() == '/')
        f.pop_back();
    if (unsafe(f)) return out;
    auto dir = st().root / "Resources" / f;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string fname = e.path().filename().string();
        for (auto& ext : it->second.exts)
            if (fname.size() > ext.size() && fname.ends_with(ext)) {
                names.push_back(fname.substr(0, fname.size() - ext.size()));
                break;
            }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (auto& n : names)
        if (auto r = LoadAny(type, f.empty() ? n : f + "/" + n, true)) out.push_back(r);
    return out;
}

void Resources::RegisterPreloadAny(std::type_index type, std::function<void(void*)> fn,
                                   std::function<void()> wait) {
    st().preloads[type] = std::move(fn);
    // A wait must not outlive the hook it was registered with, so registering without one removes
    // it.
    if (wait)
        st().waits[type] = std::move(wait);
    else
        st().waits.erase(type);
}

void Resources::WaitForPreloads() {
    for (auto& [type, wait] : st().waits)
        wait();
}

void Resources::BeginPreloadScope() {
    ++st().preloadDepth;
}

bool Resources::preloading() {
    return st().preloadDepth > 0;
}

void Resources::EndPreloadScope() {
    // Only the outermost end goes on: at depth 2 the count drops to 1 and the call returns. With
    // no scope open the count stays 0.
    if (st().preloadDepth <= 0 || --st().preloadDepth > 0) return;
    // Taken out first, so a scope opened by a hook fills a fresh set rather than the one being
    // walked.
    auto noted = std::move(st().noted);
    st().noted.clear();
    for (auto& key : noted) {
        auto hook = st().preloads.find(key.first);
        if (hook == st().preloads.end()) continue;
        // A key reached through an old use list may have been unloaded since, so it is looked up
        // again.
        if (auto c = st().cache.find(key); c != st().cache.end() && c->second) hook->second(c->second.get());
    }
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means that only the cache holds the resource. One held by another cached
    // resource goes in the same pass only if its holder's key comes earlier.
    std::erase_if(st().cache, [](auto& kv) { return kv.second.use_count() == 1; });
}

} // namespace engine
