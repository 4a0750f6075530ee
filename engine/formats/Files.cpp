#include "engine/formats/Files.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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

namespace {
template <class Out> std::optional<Out> readAll(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Log::Warning("Files: " + path.string() + " is not a file");
        return std::nullopt;
    }
    Out data;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) data.resize(data.size() + 4096);
        ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            Log::Warning("Files: cannot read " + path.string() + ": " + std::strerror(err));
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(used);
    return data;
}

bool writeAtomic(const fs::path& path, const void* data, std::size_t size) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Files: cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    auto p = static_cast<const char*>(data);
    std::size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    int err = errno;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        Log::Warning("Files: cannot write " + path.string() + ": " + std::strerror(err));
    }
    return ok;
}
} // namespace

std::optional<std::string> Files::ReadText(const fs::path& path) {
    return readAll<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& path) {
    return readAll<std::vector<std::uint8_t>>(path);
}

bool Files::WriteText(const fs::path& path, std::string_view text) {
    return writeAtomic(path, text.data(), text.size());
}

bool Files::WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return writeAtomic(path, bytes.data(), bytes.size());
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Log::Warning("Files: cannot delete " + path.string() + ": " + ec.message());
    return !fs::exists(path, ec);
}

fs::path Files::AsideName(const fs::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto base = file;
    base += ".corrupt-" + std::to_string(stamp);
    auto aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || ec; ++n) {
        aside = base;
        aside += "-" + std::to_string(n);
    }
    return aside;
}

bool Files::MakeFolder(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Warning("Files: cannot make folder " + path.string() + ": " + ec.message());
    return fs::is_directory(path, ec);
}

} // namespace engine
