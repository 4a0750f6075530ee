#pragma once
#include "engine/core/EnumNames.h"

namespace KWB::ADS::Core {

/// The banner size the settings ask for.
enum class AdSizeName { Standard = 0, Adaptive = 2 };

ENGINE_ENUM_NAMES(AdSizeName, {AdSizeName::Standard, "Standard"}, {AdSizeName::Adaptive, "Adaptive"});

} // namespace KWB::ADS::Core
