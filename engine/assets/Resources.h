#pragma once
// Loading of game data by path from assets/Resources/ (no extension in the path, '/' separators).
// Each resource type registers a loader with the file extensions it reads; results are cached per type and
// path. A missing resource answers null with one log line; so does one asked for while it is being loaded
// (a template that includes itself, directly or through others), with the chain of paths.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
public:
    using AnyLoader =
        std::function<std::shared_ptr<void>(const std::filesystem::path& file, const std::string& path)>;

    /// Registers how a resource type is read: `exts` like {".wav", ".ogg"}; the loader gets the file and the
    /// resource path.
    template <class T>
    static void
    RegisterLoader(std::vector<std::string> exts,
                   std::function<std::shared_ptr<T>(const std::filesystem::path&, const std::string&)> fn) {
        RegisterAny(typeid(T), std::move(exts),
                    [fn](const std::filesystem::path& f, const std::string& p) -> std::shared_ptr<void> {
                        return fn(f, p);
                    });
    }

    /// Loads `path` (e.g. "Sounds/click") as T; null (and one log line) when missing or unreadable.
    /// @warning Main thread only: the cache has no lock.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path, true));
    }
    /// Like Load, without a log line when missing (for optional data).
    template <class T> static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), path, false));
    }
    /// Every resource of type T directly in `folder` (not below), sorted by file name.
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : LoadAllAny(typeid(T), folder))
            out.push_back(std::static_pointer_cast<T>(p));
        return out;
    }
    /// Whether a file for `path` exists for type T's extensions.
    template <class T> static bool Exists(std::string_view path) { return !Locate(typeid(T), path).empty(); }

    /// The assets folder (holding scenes/, Resources/, project.json).
    static void SetAssetsRoot(std::filesystem::path root);
    /// The assets folder resources are read from.
    static const std::filesystem::path& AssetsRoot();
    /// The file a resource path maps to for a type, or empty when none exists.
    static std::filesystem::path Locate(std::type_index type, std::string_view path);
    /// Forgets cached resources (the next Load reads the file again).
    static void UnloadUnusedAssets();

    /// Registers what preloading a resource of type T does (a sound decodes its samples), and, for a preload
    /// that goes on after the call (on a worker thread), how to wait until those under way are done.
    template <class T>
    static void RegisterPreload(std::function<void(T&)> fn, std::function<void()> wait = {}) {
        RegisterPreloadAny(
            typeid(T), [fn](void* p) { fn(*static_cast<T*>(p)); }, std::move(wait));
    }
    /// Between these two calls (a scene's load), every resource asked for is noted, with those it loaded
    /// itself when it was first read (the sounds of a template); the end preloads them all. Calls nest.
    static void BeginPreloadScope();
    static void EndPreloadScope();
    /// Whether a preload scope is open (a loader may then leave work for the preload).
    static bool preloading();
    /// Waits until the preloads that scopes' ends started are done.
    static void WaitForPreloads();

    /// The untyped forms behind RegisterLoader, Load and LoadAll.
    static void RegisterAny(std::type_index type, std::vector<std::string> exts, AnyLoader loader);
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path, bool logMissing);
    static std::vector<std::shared_ptr<void>> LoadAllAny(std::type_index type, std::string_view folder);
    static void RegisterPreloadAny(std::type_index type, std::function<void(void*)> fn,
                                   std::function<void()> wait = {});
};

} // namespace engine
