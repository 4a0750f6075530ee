/*
 * Ties each scene's number to its name and converts both ways. The enum gives the numbers, the
 * KWB_SCENE table gives the names, and ParseScene and SceneName work from that table, so the enum
 * and the table must be kept in step.
 */
#pragma once
// The game's scenes: a value's name is the scene's name in the build, exact case (both "PlayGround_" and
// "Playground_" occur). None stands for a scene outside the list; no value bears the number 27.
#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace KWB {

// The numbers have a gap and None sits among the real scenes, so neither a loop from the lowest to
// the highest value nor a test such as "below None" selects the valid scenes. Names do not pair up
// by prefix either: Fight_Spider goes with PlayGround_Spiders, so a fight's playground cannot be
// found by swapping the prefix.
enum class Scenes : std::int32_t {
    KWB_Splash = 0,
    Intro = 1,
    Push = 2,
    RateMeScene = 3,
    MainMenu = 4,
    PlayGround_Meteor = 5,
    PlayGround_Water = 6,
    PlayGround_Spiders = 7,
    PlayGround_Tornado = 8,
    PlayGround_Cloud = 9,
    Playground_Slime = 10,
    Playground_Flower = 11,
    Fight_Meteor = 12,
    Fight_Tornado = 13,
    Fight_Water = 14,
    Fight_Spider = 15,
    Fight_Cloud = 16,
    Fight_Slime = 17,
    Fight_Flower = 18,
    PlaygroundRoad = 19,
    PlaygroundSky = 20,
    RoadMylt = 21,
    AllFight = 22,
    TrainFight = 23,
    DressUp = 24,
    DressOff = 25,
    None = 26,
    HomeADSBox = 28,
    Fight_Osa = 29,
    Fight_Clesh = 30,
    Playground_Osa = 31,
    Playground_Clesh = 32,
    PlayGroundSpace = 33,
    Playground_Brown = 34,
    Playground_Slug = 35,
    PlayGround_Stone = 36,
    Fight_Brown = 37,
    Fight_Slug = 38,
    Fight_Stone = 39,
    PlayGround_Robot = 40,
    Fight_Robot = 41,
    Playground_Orange = 42,
    Fight_Orange = 43,
    CatScene = 44
};

// Makes the text from the enumerator itself: KWB_SCENE(Push) becomes { Scenes::Push, "Push" }.
// Renaming an enumerator therefore changes the scene name that is loaded.
#define KWB_SCENE(n)                                                                                         \
    { Scenes::n, #n }
// A value added to the enum but not here is not found by ParseScene, which then answers None for
// its scene.
ENGINE_ENUM_NAMES(Scenes, KWB_SCENE(KWB_Splash), KWB_SCENE(Intro), KWB_SCENE(Push), KWB_SCENE(RateMeScene),
                  KWB_SCENE(MainMenu), KWB_SCENE(PlayGround_Meteor), KWB_SCENE(PlayGround_Water),
                  KWB_SCENE(PlayGround_Spiders), KWB_SCENE(PlayGround_Tornado), KWB_SCENE(PlayGround_Cloud),
                  KWB_SCENE(Playground_Slime), KWB_SCENE(Playground_Flower), KWB_SCENE(Fight_Meteor),
                  KWB_SCENE(Fight_Tornado), KWB_SCENE(Fight_Water), KWB_SCENE(Fight_Spider),
                  KWB_SCENE(Fight_Cloud), KWB_SCENE(Fight_Slime), KWB_SCENE(Fight_Flower),
                  KWB_SCENE(PlaygroundRoad), KWB_SCENE(PlaygroundSky), KWB_SCENE(RoadMylt),
                  KWB_SCENE(AllFight), KWB_SCENE(TrainFight), KWB_SCENE(DressUp), KWB_SCENE(DressOff),
                  KWB_SCENE(None), KWB_SCENE(HomeADSBox), KWB_SCENE(Fight_Osa), KWB_SCENE(Fight_Clesh),
                  KWB_SCENE(Playground_Osa), KWB_SCENE(Playground_Clesh), KWB_SCENE(PlayGroundSpace),
                  KWB_SCENE(Playground_Brown), KWB_SCENE(Playground_Slug), KWB_SCENE(PlayGround_Stone),
                  KWB_SCENE(Fight_Brown), KWB_SCENE(Fight_Slug), KWB_SCENE(Fight_Stone),
                  KWB_SCENE(PlayGround_Robot), KWB_SCENE(Fight_Robot), KWB_SCENE(Playground_Orange),
                  KWB_SCENE(Fight_Orange), KWB_SCENE(CatScene))
#undef KWB_SCENE

/// The value named `name`, ignoring case; None for any other text (numbers included).
inline Scenes ParseScene(std::string_view name) {
    // "fight_osa" gives Fight_Osa, while "29" gives None although that is its number.
    for (auto& [value, text] : engine::EnumTable<Scenes>())
        if (engine::detail::EqualsNoCase(text, name)) return value;
    return Scenes::None;
}

/// The scene name of a value (exact case).
inline std::string SceneName(Scenes scene) {
    // None is in the table too and gives the text "None", so callers should rule it out before
    // using the result as a scene to load.
    return engine::EnumName(scene);
}

} // namespace KWB
