#pragma once
// Files in the persistent data and cache folders (see engine/platform/Paths.h), and the one reader of every
// file that comes from outside. Nothing here throws: failures log one line and answer false / nullopt.
//
// Reads: only regular files are opened (a FIFO, device or socket is refused before it is opened, and the
// open itself never blocks), and each reader has a size ceiling; a larger file is refused with a line
// naming both sizes. Writes are atomic: the bytes go to a new temporary file beside the target (a unique
// name, created exclusively, never through a link), which is flushed to disk and renamed over the target,
// every step checked, so a crash or a full disk never leaves half a file and a planted link is never
// followed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    /// Size ceilings of the readers, in bytes.
    /// The game data: project.json, scenes, resources (pictures, sounds, templates, animations, texts) and
    /// input scripts. The largest shipped file is well under 1 MiB; at 4 MiB an animation of the smallest
    /// keys still parses into a few hundred MiB at most.
    static constexpr std::size_t kGameDataLimit = std::size_t{4} << 20;
    /// The player's saved data and the caches: prefs.json, Save.json, downloaded records and icons.
    static constexpr std::size_t kPlayerDataLimit = std::size_t{4} << 20;
    /// Small settings files: services.json, the remote settings file.
    static constexpr std::size_t kSettingsLimit = std::size_t{1} << 20;

    /// Joins `folder` and a relative `name` ("KWBPromo/icon.png" with forward slashes allowed when
    /// `allowSubfolders`). Answers nullopt for an empty name, an absolute name, a "." or ".." part,
    /// a backslash or NUL, or (without `allowSubfolders`) any separator.
    /// @warning Use it for every name that comes from outside (server aliases, saved data).
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder,
                                                         std::string_view name, bool allowSubfolders = false);

    /// Whether a regular file exists at `path`.
    static bool Exists(const std::filesystem::path& path);
    /// Whether anything (a file, folder, link or special file) is at `path`.
    static bool Present(const std::filesystem::path& path);
    /// Reads a whole regular file as text; nullopt when missing, not a regular file, larger than `limit`
    /// or unreadable (each but a missing file with a log line).
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::size_t limit = kGameDataLimit);
    /// Reads a whole regular file as bytes, as ReadText does.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                              std::size_t limit = kGameDataLimit);
    /// Writes text atomically, making the parent folders first.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    /// Writes bytes atomically, making the parent folders first.
    static bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    /// Appends text to a log-like file (made when missing), never through a link and only to a regular
    /// file; false (and no log line: the caller says it once) when the text could not be written whole.
    static bool AppendText(const std::filesystem::path& path, std::string_view text);
    /// Deletes a file; answers true when it is gone afterwards (missing counts as gone).
    static bool Delete(const std::filesystem::path& path);
    /// A name beside `file` that no earlier copy has: "<name>.corrupt-<seconds>", then "-2", "-3" within one
    /// second; for keeping an unreadable file aside.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    /// Makes a folder and its parents; true when it exists afterwards.
    static bool MakeFolder(const std::filesystem::path& path);
};

} // namespace engine
