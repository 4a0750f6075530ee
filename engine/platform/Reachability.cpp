/*
 * Answers from an override when one is set, and otherwise from a scan of the network interfaces
 * whose result is kept for two seconds. The override is an atomic read before the mutex is taken,
 * so a fixed answer neither locks nor scans. The mutex guards the cached result, its time and the
 * flag saying that a scan has happened.
 */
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
// -1 means no override; the enum values start at 0, so anything from 0 up is a fixed answer.
std::atomic<int> s_override{-1};
std::mutex s_mutex;
NetworkReachability s_detected = NetworkReachability::NotReachable;
std::chrono::steady_clock::time_point s_checked{};
bool s_hasChecked = false;
const bool s_reset = StaticReset::Register([] {
    s_override = -1;
    std::lock_guard lock(s_mutex);
    s_hasChecked = false;
});

NetworkReachability detect() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An entry may come without an address, so the null test has to stand before sa_family is
        // read below.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    // The loop walks with its own pointer, so `list` still points at the head that has to be
    // freed.
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
} // namespace

NetworkReachability Reachability::internetReachability() {
    (void)s_reset;
    int o = s_override;
    if (o >= 0) return static_cast<NetworkReachability>(o);
    std::lock_guard lock(s_mutex);
    auto now = std::chrono::steady_clock::now();
    // The flag forces a scan on the first call and again after a reset, whatever time s_checked
    // holds.
    if (!s_hasChecked || now - s_checked > std::chrono::seconds(2)) {
        s_detected = detect();
        s_checked = now;
        s_hasChecked = true;
    }
    return s_detected;
}

void Reachability::Set(NetworkReachability value) {
    s_override = static_cast<int>(value);
}

void Reachability::ClearOverride() {
    s_override = -1;
}

} // namespace engine
