#pragma once
#include "engine/core/EnumNames.h"

namespace KWB::ADS::Core {

/// How eagerly the waterfall loads; 255 in a fresh order means "not set".
enum class LoadingManagerMode {
    FastestRequests = 0,
    FastRequests = 1,
    Optimal = 2,
    HighePerformance = 3,
    HighestPerformance = 4
};

ENGINE_ENUM_NAMES(LoadingManagerMode, {LoadingManagerMode::FastestRequests, "FastestRequests"},
                  {LoadingManagerMode::FastRequests, "FastRequests"},
                  {LoadingManagerMode::Optimal, "Optimal"},
                  {LoadingManagerMode::HighePerformance, "HighePerformance"},
                  {LoadingManagerMode::HighestPerformance, "HighestPerformance"});

} // namespace KWB::ADS::Core
