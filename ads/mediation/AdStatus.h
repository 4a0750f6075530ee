/*
 * Defines the one-byte state codes that drive the waterfall walk and registers their display
 * names; a new state needs an entry in both lists.
 */
#pragma once
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace KWB::ADS::Core {

/// The state of an ad slot or a network.
enum class AdStatus : std::uint8_t {
    Idle = 0,
    Loading = 1,
    Timeout = 2,
    Error = 3,
    Pending = 4,
    InitFailed = 5,
    NotSupportedType = 6,
    Ignored = 7,
    Skiped = 8,
    // A freshly made slot: handled like Idle, except that an ad found cached is also reported
    // through OnAdLoaded.
    FirstStart = 9,
    Cached = 10
};

ENGINE_ENUM_NAMES(AdStatus, {AdStatus::Idle, "Idle"}, {AdStatus::Loading, "Loading"},
                  {AdStatus::Timeout, "Timeout"}, {AdStatus::Error, "Error"}, {AdStatus::Pending, "Pending"},
                  {AdStatus::InitFailed, "InitFailed"}, {AdStatus::NotSupportedType, "NotSupportedType"},
                  {AdStatus::Ignored, "Ignored"}, {AdStatus::Skiped, "Skiped"},
                  {AdStatus::FirstStart, "FirstStart"}, {AdStatus::Cached, "Cached"});

} // namespace KWB::ADS::Core
