/*
 * Wraps POSIX descriptors and std::filesystem so that callers get a bool or an optional. Both
 * readers share readAll and both whole-file writers share writeAtomic, while appending opens the
 * target itself and shares just the write loop. Deleting and choosing an aside name rely on
 * Present, which does not follow links.
 */
#include "engine/formats/Files.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> Files::SafeJoin(const fs::path& folder, std::string_view name, bool allowSubfolders) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return std::nullopt;
    for (char c : name)
        if (c == '\\' || c == '\0' || (c == '/' && !allowSubfolders)) return std::nullopt;
    fs::path result = folder;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // Whole parts are compared, so "..a" passes. With subfolders allowed, "a//b" is refused at
        // its empty middle part and "a/../b" at "..".
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        result /= std::string(part);
        start = end + 1;
    }
    return result;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// lstat looks at the entry itself, so a link whose target is gone counts as present, while Exists
// follows the link and answers false.
bool Files::Present(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

namespace {
const char* kindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

void refuseKind(const fs::path& path, mode_t mode) {
    Log::Warning("Files: " + path.string() + " is not a file (" + kindName(mode) + "); not read");
}

void refuseSize(const fs::path& path, std::size_t size, std::size_t limit) {
    Log::Warning("Files: " + path.string() + " is " + std::to_string(size) + " bytes, over the " +
                 std::to_string(limit) + "-byte limit for this file; not read");
}

// Out needs resize and data over one-byte elements. The size from fstat is just a first guess: the
// loop reads until read answers 0, and the buffer is then cut to the bytes received.
template <class Out> std::optional<Out> readAll(const fs::path& path, std::size_t limit) {
    // The kind is checked before the open (a FIFO or device is never opened), and the open does not block
    // should the entry be swapped for one in between; the descriptor is checked again.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // A missing file, or a parent that is not a folder, is an ordinary answer and stays out of
        // the log.
        if (errno != ENOENT && errno != ENOTDIR)
            Log::Warning("Files: cannot read " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        refuseKind(path, st.st_mode);
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Log::Warning("Files: cannot read " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuseKind(path, st.st_mode);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        refuseSize(path, static_cast<std::size_t>(st.st_size), limit);
        return std::nullopt;
    }
    Out data;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t used = 0;
    for (;;) {
        // The end of the file shows only as a read of 0, so a full buffer must grow first; a zero
        // count would look like the end. A 100-byte file fills the buffer, grows it to 4196, and
        // the next read answers 0.
        if (used == data.size()) {
            // A file that grows while read (or reports no size) is still held to the ceiling.
            if (used > limit) {
                ::close(fd);
                refuseSize(path, used, limit);
                return std::nullopt;
            }
            data.resize(data.size() + 4096);
        }
        ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            int err = errno;
            ::close(fd);
            Log::Warning("Files: cannot read " + path.string() + ": " + std::strerror(err));
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // The last read can pass the limit inside the spare room. With a limit of 10 and a file grown
    // from 10 to 12 bytes, the loop's check sees used = 10, and this one sees 12.
    if (used > limit) {
        refuseSize(path, used, limit);
        return std::nullopt;
    }
    data.resize(used);
    return data;
}

/// A temporary name beside `path` that no other writer (thread, process or planted entry) uses:
/// "<name>.tmp-<pid>-<random>".
fs::path temporaryName(const fs::path& path) {
    // Seeded once per process and atomic, so threads get different values. The step is odd, so the
    // counter runs through all 2^64 values before it repeats, and the xor with a given pid keeps
    // them distinct.
    static std::atomic<std::uint64_t> s_counter{std::random_device{}()};
    std::uint64_t n = s_counter.fetch_add(0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(::getpid());
    // At most 5 + 20 + 1 + 16 characters and the NUL, 43 in all, even for a 64-bit pid.
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(n));
    fs::path tmp = path;
    tmp += suffix;
    return tmp;
}

// write may take only part of the bytes, so the loop goes on from where it stopped. A result of 0
// is reported as a full disk, which keeps the loop from spinning. err is set only on failure.
bool writeAll(int fd, const void* data, std::size_t size, int& err) {
    auto p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAtomic(const fs::path& path, const void* data, std::size_t size) {
    auto fail = [&path](const char* step, int err) {
        Log::Warning("Files: cannot write " + path.string() + " (" + step + "): " + std::strerror(err));
        return false;
    };
    std::error_code ec;
    // An error here is not reported at once; the open below then fails and logs it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp;
    int fd = -1;
    // Only a name already taken is worth another try, up to eight in all; any other error ends the
    // loop with errno intact for the log line.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmp = temporaryName(path);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("create a temporary file", errno);
    int err = 0;
    // step stays null while all goes well and then names the first failure, so err belongs to the
    // step that is logged. The flush must come before the rename, or a crash could leave the final
    // name on unwritten data. close runs in either case to release the descriptor.
    const char* step = nullptr;
    if (!writeAll(fd, data, size, err))
        step = "write";
    else if (::fsync(fd) != 0)
        step = "flush", err = errno;
    if (::close(fd) != 0 && !step) step = "close", err = errno;
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // An existing target is replaced in one step.
    if (!step && std::rename(tmp.c_str(), path.c_str()) != 0) step = "rename", err = errno;
    if (!step) return true;
    ::unlink(tmp.c_str());
    return fail(step, err);
}
} // namespace

std::optional<std::string> Files::ReadText(const fs::path& path, std::size_t limit) {
    return readAll<std::string>(path, limit);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& path, std::size_t limit) {
    return readAll<std::vector<std::uint8_t>>(path, limit);
}

bool Files::WriteText(const fs::path& path, std::string_view text) {
    return writeAtomic(path, text.data(), text.size());
}

bool Files::WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return writeAtomic(path, bytes.data(), bytes.size());
}

// Not atomic: a failure partway can leave part of the text in the file. O_APPEND puts each write
// at the current end.
bool Files::AppendText(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    int fd = ::open(path.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    int err = 0;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && writeAll(fd, text.data(), text.size(), err);
    // close comes first in the condition so that it runs even when ok is already false.
    return ::close(fd) == 0 && ok;
}

// Removing a missing file sets no error, so it logs nothing. The answer comes from a fresh look at
// the path, not from the result of remove.
bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Log::Warning("Files: cannot delete " + path.string() + ": " + ec.message());
    return !Present(path);
}

// Only picks a name and creates nothing, so the caller should use it promptly.
fs::path Files::AsideName(const fs::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto base = file;
    base += ".corrupt-" + std::to_string(stamp);
    auto aside = base;
    for (int n = 2; Present(aside); ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    return aside;
}

// An existing folder is no error for create_directories.
bool Files::MakeFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Warning("Files: cannot make folder " + path.string() + ": " + ec.message());
    return fs::is_directory(path, ec);
}

} // namespace engine
