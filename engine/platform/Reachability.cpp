#include "engine/platform/Reachability.h"

#include "engine/core/StaticReset.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

namespace {
std::atomic<int> g_override{-1};
std::mutex g_mutex;
NetworkReachability g_detected = NetworkReachability::NotReachable;
std::chrono::steady_clock::time_point g_checked{};
bool g_hasChecked = false;
const bool g_reset = StaticReset::Register([] {
    g_override = -1;
    std::lock_guard lock(g_mutex);
    g_hasChecked = false;
});

NetworkReachability detect() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
} // namespace

NetworkReachability Reachability::internetReachability() {
    (void)g_reset;
    int o = g_override;
    if (o >= 0) return static_cast<NetworkReachability>(o);
    std::lock_guard lock(g_mutex);
    auto now = std::chrono::steady_clock::now();
    if (!g_hasChecked || now - g_checked > std::chrono::seconds(2)) {
        g_detected = detect();
        g_checked = now;
        g_hasChecked = true;
    }
    return g_detected;
}

void Reachability::Set(NetworkReachability value) {
    g_override = static_cast<int>(value);
}

void Reachability::ClearOverride() {
    g_override = -1;
}

} // namespace engine
