#pragma once
// Internet reachability as the game sees it. On desktop a network interface that is up (other than
// loopback) counts as a local network; `--offline` and tests set the answer directly.
namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Reachability {
public:
    /// The current reachability (the set value, else detected from the interfaces, re-read every 2 s).
    static NetworkReachability internetReachability();
    /// Fixes the answer (the `--offline` option sets NotReachable).
    static void Set(NetworkReachability value);
    /// Returns to detection.
    static void ClearOverride();
};

} // namespace engine
