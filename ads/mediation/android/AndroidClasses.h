/*
 * Holds the names by which the native code finds the SDK's Java classes; each is looked up at run
 * time, so it must match the Java side exactly.
 */
#pragma once
// Java-side class names of the ad-mediation SDK.
namespace KWB::ADS::Android {

struct AndroidClasses {
    static constexpr const char* package = "com.cleversolutions.ads";
    static constexpr const char* adCallback = "com.cleversolutions.ads.AdCallback";
    static constexpr const char* adStatusListener =
        "com.cleversolutions.ads.platforms.CASBridgeStatusListener";
    static constexpr const char* casBridge = "com.cleversolutions.ads.platforms.CASBridge";
    static constexpr const char* casSettings = "com.cleversolutions.ads.platforms.CASBridgeSettings";
};

} // namespace KWB::ADS::Android
