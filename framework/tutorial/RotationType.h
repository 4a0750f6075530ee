#pragma once
// Which way a twisting step turns; the name builds the animation name ("Twist_ClockWise").
#include "engine/core/EnumNames.h"

enum class RotationType : int { ClockWise = 0, CounterClockWise = 1 };

ENGINE_ENUM_NAMES(RotationType, {RotationType::ClockWise, "ClockWise"},
                  {RotationType::CounterClockWise, "CounterClockWise"});
