#pragma once
// Desktop stand-in of the ad-mediation SDK's Java side: the bridge class
// "com.cleversolutions.ads.platforms.CASBridge" and the static settings class "...CASBridgeSettings".
// Test ads of the enabled types become ready after a short delay; shows answer through the
// callback proxies, and status changes reach the status listeners, on the SDK's own thread. Every delay is
// unscaled game time: the answers fall due in the frame that reaches them (the engine must be running).
namespace app {

struct CasStandInOptions {
    int readyDelayMs = 1500; ///< game time from construction (and after each show) until an ad type is ready
    int shownMs = 100;       ///< from show to onShown
    int closeMs = 1200;      ///< from show to onComplete / onClosed
};

class CasBridgeStandIn {
public:
    /// Registers both classes with engine::android::JavaBridge.
    static void Register(const CasStandInOptions& options = {});
};

} // namespace app
