/*
 * Gives the code one shared spelling per network name, as compile-time text without any state. The
 * constants are plain C strings, so == between two of them compares addresses; compare them
 * through std::string.
 */
#pragma once

namespace KWB::ADS {

/// Network names of the mediation entries.
struct AdNetwork {
    static constexpr const char* Facebook = "Facebook";
    // Identifier and text can differ in case, as here, and string lookups are case-sensitive, so
    // use the constant instead of retyping it.
    static constexpr const char* Applovin = "AppLovin";
    static constexpr const char* MyTarget = "myTarget";
    static constexpr const char* InMobi = "InMobi";
    static constexpr const char* MobFox = "MobFox";
    static constexpr const char* Chartboost = "Chartboost";
    static constexpr const char* Vungle = "Vungle";
    static constexpr const char* Kidoz = "Kidoz";
    static constexpr const char* StartApp = "StartApp";
    static constexpr const char* AppBrain = "AppBrain";
    static constexpr const char* SuperAwesome = "SuperAwesome";
    static constexpr const char* AdColony = "AdColony";
    static constexpr const char* Admob = "AdMob";
    static constexpr const char* IronSource = "IronSource";
    static constexpr const char* Yandex = "Yandex";
    /// The maker's own network.
    static constexpr const char* KWBTarget = "KWBTarget";
    /// The test provider.
    static constexpr const char* Dummy = "Dummy";
};

} // namespace KWB::ADS
