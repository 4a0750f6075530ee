/*
 * Packs ad types into a bit set, with FlagOf turning one AdType into its bit and HasFlag testing
 * for it.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "framework/bridges/AdType.h"

namespace KWB::ADS::Core {

/// A set of ad types.
enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

ENGINE_ENUM_NAMES(AdTypeFlags, {AdTypeFlags::None, "None"}, {AdTypeFlags::Small, "Small"},
                  {AdTypeFlags::Interstitial, "Interstitial"}, {AdTypeFlags::Rewarded, "Rewarded"},
                  {AdTypeFlags::Native, "Native"}, {AdTypeFlags::Everything, "Everything"});

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
/// The flag of one ad type (None for AdType::None).
constexpr AdTypeFlags FlagOf(AdType type) {
    // A cast would pick the wrong bit, since the two enums number their members differently:
    // Interstitial is 1 in AdType but 2 here.
    switch (type) {
    case AdType::Small:
        return AdTypeFlags::Small;
    case AdType::Interstitial:
        return AdTypeFlags::Interstitial;
    case AdType::Rewarded:
        return AdTypeFlags::Rewarded;
    case AdType::Native:
        return AdTypeFlags::Native;
    default:
        return AdTypeFlags::None;
    }
}
// None is refused first, because masking with 0 would match every set. A combined flag needs all
// its bits: Small|Rewarded (5) does not have Everything (15).
constexpr bool HasFlag(AdTypeFlags set, AdTypeFlags flag) {
    return flag != AdTypeFlags::None && (set & flag) == flag;
}

} // namespace KWB::ADS::Core
