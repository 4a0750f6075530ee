#pragma once
// The hero costumes and the monsters of a pass of play. Scene objects of a hero are found by the name of its
// value; a hero's number is also its power in the game data.
#include "engine/core/EnumNames.h"

#include <cstdint>

enum class Heroes : std::int32_t {
    SuperGorva = 0,
    GorvaBetman = 1,
    SpiderGorva = 2,
    IronGorva = 3,
    GorvaHulk = 4
};
ENGINE_ENUM_NAMES(Heroes, {Heroes::SuperGorva, "SuperGorva"}, {Heroes::GorvaBetman, "GorvaBetman"},
                  {Heroes::SpiderGorva, "SpiderGorva"}, {Heroes::IronGorva, "IronGorva"},
                  {Heroes::GorvaHulk, "GorvaHulk"})

/// Values 0 to 6 are also the hub's threats.
enum class Bosses : std::int32_t {
    LavaMonster = 0,
    WaterMonster = 1,
    SpiderMonster = 2,
    TornadoMonster = 3,
    CloudMonster = 4,
    SlimeMonster = 5,
    FlowerMonster = 6,
    CleshMonster = 7,
    OsaMonster = 8,
    StoneMonster = 9,
    BrownMonster = 10,
    SlugMonster = 11,
    RobotMonster = 12,
    OrangeMonster = 13
};
ENGINE_ENUM_NAMES(Bosses, {Bosses::LavaMonster, "LavaMonster"}, {Bosses::WaterMonster, "WaterMonster"},
                  {Bosses::SpiderMonster, "SpiderMonster"}, {Bosses::TornadoMonster, "TornadoMonster"},
                  {Bosses::CloudMonster, "CloudMonster"}, {Bosses::SlimeMonster, "SlimeMonster"},
                  {Bosses::FlowerMonster, "FlowerMonster"}, {Bosses::CleshMonster, "CleshMonster"},
                  {Bosses::OsaMonster, "OsaMonster"}, {Bosses::StoneMonster, "StoneMonster"},
                  {Bosses::BrownMonster, "BrownMonster"}, {Bosses::SlugMonster, "SlugMonster"},
                  {Bosses::RobotMonster, "RobotMonster"}, {Bosses::OrangeMonster, "OrangeMonster"})
