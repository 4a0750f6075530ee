/*
 * Gives six screen anchors and an undefined value fixed numbers, and pairs each with the text of
 * its own identifier.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace KWB::ADS {

/// Where a banner sits on the screen.
enum class AdPosition {
    Top_Centered = 0,
    Top_Left = 1,
    Top_Right = 2,
    Bottom_Centered = 3,
    Bottom_Left = 4,
    Bottom_Right = 5,
    // Kept apart from the anchors, which run from 0 to 5 without a gap.
    Undefined = 9
};

ENGINE_ENUM_NAMES(AdPosition, {AdPosition::Top_Centered, "Top_Centered"}, {AdPosition::Top_Left, "Top_Left"},
                  {AdPosition::Top_Right, "Top_Right"}, {AdPosition::Bottom_Centered, "Bottom_Centered"},
                  {AdPosition::Bottom_Left, "Bottom_Left"}, {AdPosition::Bottom_Right, "Bottom_Right"},
                  {AdPosition::Undefined, "Undefined"});

} // namespace KWB::ADS
