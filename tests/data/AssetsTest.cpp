// The game's data passes the data check, and each kind of broken data is caught with its file, object and
// field.
#include "DataCheck.h"

#include "engine/core/ProjectSettings.h"
#include "engine/testing/EngineFixture.h"
#include "game/flow/Scenes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace engine;
using gorva::data::CheckData;
using gorva::data::Lines;

namespace {

class AssetsTest : public engine::testing::EngineFixture {};

TEST_F(AssetsTest, TheGameDataHasNoProblem) {
    // The fixture's own start decides which data is checked: no restart comes before this call,
    // unlike in the broken-data test below.
    auto problems = CheckData();
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// The scene enum's names in its order (None left out), exact case: the build list follows them.
std::vector<std::string> SceneEnumNames() {
    std::vector<std::string> names;
    for (auto& [value, name] : EnumTable<KWB::Scenes>())
        if (value != KWB::Scenes::None) names.push_back(name);
    return names;
}

TEST_F(AssetsTest, TheBuildListIsInitSceneThenTheSceneEnumThenDemonstrations) {
    const auto& build = ProjectSettings::buildScenes();
    const std::vector<std::string> sceneEnum = SceneEnumNames();
    // Guards the iterator arithmetic below. With 10 enum names the list must hold at least 11
    // entries, so begin() + 1 + 10 is at most end(). It is an ASSERT because going on with a
    // shorter list would step past its end.
    ASSERT_GT(build.size(), sceneEnum.size());
    EXPECT_EQ(build.front(), "InitScene");
    std::vector<std::string> middle(build.begin() + 1, build.begin() + 1 + long(sceneEnum.size()));
    EXPECT_EQ(middle, sceneEnum);
    // Takes the whole rest of the list, so a scene added after the enum's names fails here until
    // it is named too.
    std::vector<std::string> demos(build.begin() + 1 + long(sceneEnum.size()), build.end());
    EXPECT_EQ(demos, (std::vector<std::string>{"FingerDemo", "ToolkitDemo", "CardsDemo"}));
}

// One small broken data folder per fault kind (tests/data/broken/<kind>) and what its problem line names.
struct Broken {
    // Serves both as the folder name below tests/data/broken and as the trace text of a failure.
    const char* kind;
    std::vector<std::string> names; ///< file, object path, field or value the line must all contain
};

// The parts are matched as plain substrings. "field 'onClick" leaves its quote open so that it
// also matches when more text follows the field's name. For the clip clash, files are checked in
// sorted order: Boom.wav is recorded first, and the line for boom.wav then names both.
const std::vector<Broken> kBroken = {
    {"unknown_type", {"scenes/Level.json", "Hero", "NoSuchComponent"}},
    {"unknown_field", {"scenes/Level.json", "Hero/Body", "field 'colour'"}},
    {"unknown_tag", {"scenes/Level.json", "Hero", "field 'tag'", "Heroo"}},
    {"unknown_layer", {"scenes/Level.json", "Hero", "field 'layer'", "MonsterTapp"}},
    {"unknown_sorting_layer", {"scenes/Level.json", "Hero/Body", "field 'sortingLayerName'", "Figurs"}},
    {"unknown_reference", {"scenes/Level.json", "Menu/Play", "field 'onClick", "Menu/Ply"}},
    {"unknown_method", {"scenes/Level.json", "Menu/Play", "field 'onClick", "PlayNow"}},
    {"missing_resource", {"scenes/Level.json", "Hero/Body", "field 'sprite'", "Sprites/nothing_here"}},
    {"missing_template", {"scenes/Level.json", "Pool", "field 'template'", "Prefabs/NoSuchPrefab"}},
    {"blank_picture", {"Resources/Sprites/blank.svg"}},
    {"empty_clip", {"Resources/Sounds/NonLanguage/empty.wav"}},
    {"clip_case_clash", {"Resources/Sounds/NonLanguage/Boom.wav", "boom.wav"}},
    {"scene_case_clash", {"scenes/PlayGround_Slime.json", "Playground_Slime"}},
    {"skeleton_bone_sprite", {"Resources/Skeletons/Hero.skeleton.json", "bone 'head'", "field 'sprite'"}},
    {"skeleton_unknown_bone", {"Skeletons/Hero.skeleton.json", "tail"}},
    {"controller_unknown_state", {"Animators/Door.controller.json", "Opne"}},
    {"unknown_animation_event", {"scenes/Level.json", "Gate", "field 'controller'", "SlideEnd"}},
};

TEST_F(AssetsTest, EachBrokenFixtureIsRejectedWithFileAndField) {
    fs::path root = fs::path(GORVA_SOURCE_DIR) / "tests/data/broken";
    for (const auto& b : kBroken) {
        SCOPED_TRACE(b.kind);
        // Restarts the engine over this kind's folder, so CheckData reads the broken data and not
        // the game's.
        RestartWith(root / b.kind);
        auto problems = CheckData();
        bool named = false;
        for (const auto& line : problems) {
            // One single line must hold all the parts. Parts spread over two lines do not count,
            // while further problem lines do no harm.
            bool all = true;
            for (const auto& n : b.names)
                all = all && line.find(n) != std::string::npos;
            named = named || all;
        }
        // EXPECT, not ASSERT, so that one failing kind does not keep the remaining kinds from
        // being checked.
        EXPECT_TRUE(named) << "no line names all of the expected parts; lines:\n" << Lines(problems);
    }
}

} // namespace
