#pragma once
// Where a loadable resource is found: a prefix and a postfix. The prefix "main" stands for the settings'
// global_bundle_storage_path, an empty prefix marks a unique path (no shared root), any other prefix is the
// root itself (a folder or an https address).
#include "engine/core/Engine.h"
#include "framework/localization/Languages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace KWB {

class PathInfo {
public:
    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* separator = "/";
    static constexpr const char* main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFFu;

    using Language = Languages::Language;

    PathInfo() = default;
    PathInfo(std::string prefix_, std::string postfix_)
        : prefix(std::move(prefix_)), postfix(std::move(postfix_)) {}
    /// A path of its own root (unique) or under the shared root "main".
    template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
    PathInfo(std::string postfix_, B unique)
        : prefix(unique ? "" : main_project_folder), postfix(std::move(postfix_)) {}
    explicit PathInfo(std::string postfix_) : postfix(std::move(postfix_)) {}

    std::string prefix;
    std::string postfix;

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Absent for a language kept in local storage; else the shared root for "main", else the prefix.
    std::optional<std::string> GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_editor_redirect = true,
                     bool allow_local_lang = true) const;
    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect = true) const;
    /// Root for resources + the language's lower-case name + postfix.
    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang = true,
                                                  bool force_local = false) const;
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const;
    std::string ToString() const;

    bool operator==(const PathInfo& o) const { return prefix == o.prefix && postfix == o.postfix; }
    bool operator!=(const PathInfo& o) const { return !(*this == o); }
    std::size_t GetHashCode() const;

    static std::string GetPlatformFolderName(engine::RuntimePlatform platform);
    static std::string GetPlatformFolderName();
    /// The engine keeps no download cache: nothing to delete.
    static void ClearOtherCachedVersions(const std::string& bundle, const std::string& version_hash);
    /// The index of the language among the settings' languages kept in local storage, or -1.
    static int IndexOfLocalStorage(Language lang);
};

} // namespace KWB

template <> struct std::hash<KWB::PathInfo> {
    std::size_t operator()(const KWB::PathInfo& p) const noexcept { return p.GetHashCode(); }
};
