/*
 * Adds no logic: the template gets the bomb controller type, family and two names.
 */
#pragma once
// The orange level's generator.
#include "levels/playground/BombGenerator.h"
#include "levels/playground/BombMissile.h"

class Playground_sity_orange : public BombGenerator<Orange_bomb_controller> {
public:
    Playground_sity_orange() : BombGenerator(Family::Orange, "OrangeSpike", "OrangeBomb") {}
};
