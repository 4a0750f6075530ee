/*
 * Exercises the project settings, read from an optional JSON asset over defaults in code, and the
 * start-up hooks that those settings can switch off. Restart writes a small asset tree, restarts
 * the engine on it and registers three hooks over two phases. The hooks put their names into ran,
 * which shows what was run and in which order.
 */
#include "framework/core/AwakeStatic.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/StartupHooks.h"

#include "engine/testing/EngineFixture.h"

#include <vector>

namespace {

using KWB::StartupHooks;
using Phase = StartupHooks::Phase;

class StartupTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> ran;
    void Restart(const std::string& settings) {
        // The version given here is the one the last settings test expects to see when the asset's
        // own version is 0.
        makeAssets({"A"}, R"("version": "1.0")");
        writeFile("assets/scenes/A.json", R"({"objects":[]})");
        // An empty text writes no file, which is how a test asks for the defaults in code.
        if (!settings.empty()) writeFile("assets/Resources/ProjectSettings.json", settings);
        RestartWith(tempDir() / "assets");
        // Two hooks in the same phase make the order within a phase visible.
        for (const char* name : {"One", "Two"})
            StartupHooks::Add(Phase::BeforeFirstScene, name, [this, name] {
                KWB::AwakeStatic::Done(typeid(StartupTest));
                ran.push_back(name);
            });
        StartupHooks::Add(Phase::AfterFirstScene, "Three", [this] {
            KWB::AwakeStatic::Done(typeid(StartupTest));
            ran.push_back("Three");
        });
    }
};

TEST_F(StartupTest, MissingAssetGivesTheCodeDefaults) {
    Restart("");
    const auto& s = KWB::KWBSettings::settings();
    EXPECT_EQ(s.first_scene_name, "MainMenu");
    EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
    ASSERT_EQ(s.audio_groups.size(), 3u);
    EXPECT_FLOAT_EQ(s.audio_groups[0].volume_multiplier, 0.8f);
    EXPECT_TRUE(s.audio_groups[2].isMusicLike && s.audio_groups[2].isSoloGroup);
    EXPECT_TRUE(s.static_awake_initialization);
    EXPECT_EQ(s.custom_global_assets_version, 0xFFFFFFFFu);
    EXPECT_EQ(s.global_assets_version_folder(), "");
    EXPECT_EQ(s.resized_capture_hotkey, engine::KeyCode::F12);
    // An index past the named groups falls back to its number, while 2 still has a name.
    EXPECT_EQ(KWB::Audio::AudioGroupSettings::GetDefaultNameGroup(3), "Id 3");
    EXPECT_EQ(KWB::Audio::AudioGroupSettings::GetDefaultNameGroup(2), "MUSIC");
}

TEST_F(StartupTest, AssetFieldsOverrideAndMissingOnesKeepDefaults) {
    // Languages may be given by name or by number: 38 is read as Ukrainian. The groups leave out
    // isSoloGroup, and most top-level fields are absent.
    Restart(R"({"first_scene_name": "Intro", "custom_global_assets_version": 7,
                "available_languages": ["English", 38], "transition_method": "None",
                "audio_groups": [{"isMusicLike": true, "volume_multiplier": 0.5}]})");
    const auto& s = KWB::KWBSettings::settings();
    EXPECT_EQ(s.first_scene_name, "Intro");
    EXPECT_EQ(s.global_assets_version_folder(), "7");
    EXPECT_EQ(s.available_languages,
              (std::vector<KWB::Languages::Language>{KWB::Languages::Language::English,
                                                     KWB::Languages::Language::Ukrainian}));
    EXPECT_EQ(s.transition_method, KWB::TransitionMethod::None);
    // The array replaces the three default groups as a whole and is not merged with them.
    ASSERT_EQ(s.audio_groups.size(), 1u);
    EXPECT_TRUE(s.audio_groups[0].isMusicLike);
    EXPECT_FALSE(s.audio_groups[0].isSoloGroup);
    // Absent from the asset, so the default in code still applies.
    EXPECT_EQ(s.video_player_scene_name, "VideoPlayer");
}

TEST_F(StartupTest, UnsetVersionMinusOneAndZero) {
    // A -1 in the asset is not used as a number: the version reads as 1.
    Restart(R"({"custom_global_assets_version": -1})");
    EXPECT_EQ(KWB::KWBSettings::settings().global_assets_version(), 1u);
    Restart(R"({"custom_global_assets_version": 0})");
    // With 0, the folder name comes from the application version without its dot, so "1.0" becomes
    // "10".
    EXPECT_EQ(KWB::KWBSettings::settings().global_assets_version_folder(), "10"); // version "1.0"
}

TEST_F(StartupTest, HooksRunInListOrderOncePerPhase) {
    // The debug switch turns on the line logged for each hook, which the checks at the end rely
    // on.
    Restart(R"({"scene_loader_debug": true})");
    StartupHooks::RunPhase(Phase::BeforeFirstScene);
    // The repeated phase must add nothing to ran.
    StartupHooks::RunPhase(Phase::BeforeFirstScene);
    EXPECT_EQ(ran, (std::vector<std::string>{"One", "Two"}));
    StartupHooks::RunPhase(Phase::AfterFirstScene);
    EXPECT_EQ(ran, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_TRUE(logged("Start-up hook Two (before the first scene)"));
    EXPECT_TRUE(logged("Start-up hook Three (after the first scene)"));
}

TEST_F(StartupTest, SwitchedOffEveryHookLogsOneSkipAndRunsNothing) {
    Restart(R"({"static_awake_initialization": false})");
    StartupHooks::RunPhase(Phase::BeforeFirstScene);
    StartupHooks::RunPhase(Phase::AfterFirstScene);
    EXPECT_TRUE(ran.empty());
    // Hooks of both phases are reported as skipped, once each, so switching them off still leaves
    // a trace in the log.
    for (const char* name : {"One", "Two", "Three"})
        EXPECT_EQ(countLogged(std::string(name) + " SkipAwakeStatic - by KWB Settings."), 1) << name;
    EXPECT_FALSE(KWB::AwakeStatic::enabled);
    // No debug switch: no verbose lines.
    EXPECT_FALSE(logged("Start-up hook "));
}

} // namespace
