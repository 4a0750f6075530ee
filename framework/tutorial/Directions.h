#pragma once
// The four directions of pointing and swiping steps; their names build animation names ("Point_Left").
#include "engine/core/EnumNames.h"

namespace KWB_Tutorials {

enum class Directions : int { Up = 0, Down = 1, Left = 2, Right = 3 };

ENGINE_ENUM_NAMES(Directions, {Directions::Up, "Up"}, {Directions::Down, "Down"}, {Directions::Left, "Left"},
                  {Directions::Right, "Right"});

} // namespace KWB_Tutorials
