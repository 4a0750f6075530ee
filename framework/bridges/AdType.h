#pragma once
#include "engine/core/EnumNames.h"

namespace KWB::ADS {

/// The kinds of ads; Small is the banner.
enum class AdType { Small = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 255 };

ENGINE_ENUM_NAMES(AdType, {AdType::Small, "Small"}, {AdType::Interstitial, "Interstitial"},
                  {AdType::Rewarded, "Rewarded"}, {AdType::Native, "Native"}, {AdType::None, "None"});

} // namespace KWB::ADS
