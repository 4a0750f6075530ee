#pragma once
// Per-sprite data the colour fades consult: the highest alpha an alpha fade gives the sprite, and a colour
// the sprite fades to instead of the fade's own ((0, 0, 0, 0): none).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

class ColorLimit : public engine::Behaviour {
public:
    float colorLimit = 1;
    engine::Color staticColor{0, 0, 0, 0};
};
