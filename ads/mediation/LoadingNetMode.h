/*
 * Defines the request modes of a network's slots and their names; Unknown is the zero value, which
 * a default mode may replace.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace KWB::ADS::Mediation {

/// How a network's slots may request.
enum class LoadingNetMode { Unknown = 0, Default = 1, SingleRequest = 2, SingleCache = 3 };

ENGINE_ENUM_NAMES(LoadingNetMode, {LoadingNetMode::Unknown, "Unknown"}, {LoadingNetMode::Default, "Default"},
                  {LoadingNetMode::SingleRequest, "SingleRequest"},
                  {LoadingNetMode::SingleCache, "SingleCache"});

} // namespace KWB::ADS::Mediation
