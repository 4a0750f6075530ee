#pragma once
// Files in the persistent data and cache folders (see engine/platform/Paths.h). Nothing here throws:
// failures log one line and answer false / nullopt. Writes are atomic: a temporary file beside the
// target is written, flushed and renamed over it, so a crash never leaves half a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    /// Joins `folder` and a relative `name` ("KWBPromo/icon.png" with forward slashes allowed when
    /// `allowSubfolders`). Answers nullopt for an empty name, an absolute name, a "." or ".." part,
    /// a backslash or NUL, or (without `allowSubfolders`) any separator.
    /// @warning Use it for every name that comes from outside (server aliases, saved data).
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder,
                                                         std::string_view name, bool allowSubfolders = false);

    /// Whether a regular file exists at `path`.
    static bool Exists(const std::filesystem::path& path);
    /// Reads a whole file as text; nullopt when missing or unreadable.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    /// Reads a whole file as bytes; nullopt when missing or unreadable.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    /// Writes text atomically, making the parent folders first.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    /// Writes bytes atomically, making the parent folders first.
    static bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    /// Deletes a file; answers true when it is gone afterwards (missing counts as gone).
    static bool Delete(const std::filesystem::path& path);
    /// A name beside `file` that no earlier copy has: "<name>.corrupt-<seconds>", then "-2", "-3" within one
    /// second; for keeping an unreadable file aside.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    /// Makes a folder and its parents; true when it exists afterwards.
    static bool MakeFolder(const std::filesystem::path& path);
};

} // namespace engine
