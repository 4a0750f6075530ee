/*
 * Answers questions about the machine from Linux's /proc and /sys files, sysconf and uname, with a
 * fixed fallback where a source is missing.
 */
#include "engine/platform/DeviceInfo.h"

#include <fstream>
#include <mutex>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

namespace engine {

namespace {
std::string trim(std::string s) {
    auto b = s.find_first_not_of(" \t\r\n");
    auto e = s.find_last_not_of(" \t\r\n");
    // Blank text has no character to keep, and npos as a start position would make substr throw.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The value after "key" and ':' in the first matching line of /proc/cpuinfo.
std::string cpuinfo(const std::string& key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // This is a prefix match, so the key must be specific: "model" would also match a "model
        // name" line.
        if (line.rfind(key, 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) return trim(line.substr(colon + 1));
        }
    }
    return {};
}
} // namespace

std::string DeviceInfo::deviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    // If the file cannot be opened, name stays empty and the answer is "PC".
    std::getline(in, name);
    name = trim(name);
    return name.empty() ? "PC" : name;
}

int DeviceInfo::processorCount() {
    unsigned n = std::thread::hardware_concurrency();
    // The standard lets hardware_concurrency return 0 when the count is unknown.
    return n > 0 ? static_cast<int>(n) : 1;
}

std::string DeviceInfo::processorType() {
    return cpuinfo("model name");
}

int DeviceInfo::processorFrequency() {
    std::ifstream in("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long khz = 0;
    // The kernel reports kHz here: 3600000 becomes 3600.
    if (in >> khz && khz > 0) return static_cast<int>(khz / 1000);
    std::string mhz = cpuinfo("cpu MHz");
    try {
        // stod throws on text that is not a number; "2400.000" gives 2400.
        return mhz.empty() ? 0 : static_cast<int>(std::stod(mhz));
    } catch (...) {
        return 0;
    }
}

int DeviceInfo::systemMemorySize() {
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying, since the byte count can exceed a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

int DeviceInfo::graphicsMemorySize() {
    return 0;
}

std::string DeviceInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

} // namespace engine
