/*
 * Adds no logic: the template gets the bomb controller type, family and two names.
 */
#pragma once
// The slug level's generator.
#include "levels/playground/BombGenerator.h"
#include "levels/playground/BombMissile.h"

class Playground_sity_slug : public BombGenerator<Slug_bomb_controller> {
public:
    Playground_sity_slug() : BombGenerator(Family::Slug, "SlugSpike", "SlugBomb") {}
};
