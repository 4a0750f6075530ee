// The game's named clips exist with lengths in their ranges and above a loudness floor: the effects and music
// the scenes play by name and every voice key in every language (the hub's delays are the voices' lengths).
#include "DataCheck.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using gorva::data::CheckClips;
using gorva::data::ClipRule;
using gorva::data::Lines;

namespace {

// A clip exactly at this value passes, since CheckClips reports what lies below it.
constexpr float kFloor = 0.02f; // RMS of a clip's samples

// Seconds, both ends allowed: CheckClips reports a length below min or above max.
struct Range {
    float min, max;
};
// The range is chosen by how long a clip should be, not by its name: wt_water_loop is listed with
// kEffect, while wt_rain_loop takes kLoop.
constexpr Range kVoice{1, 5}, kEffect{0.1f, 4}, kLoop{10, 60};

// Names are file names without extension below Sounds/NonLanguage. THUNDER and win carry ranges of
// their own: the first may last up to 6 seconds, the second must last at least 1.5.
const std::vector<std::pair<std::string, Range>> kSounds = {{"Loop 1 song", kLoop},
                                                            {"Loop 2 song", kLoop},
                                                            {"Loop 3 song", kLoop},
                                                            {"Loop 4 song", kLoop},
                                                            {"Menu_loop", kLoop},
                                                            {"wt_rain_loop", kLoop},
                                                            {"show_hero", kEffect},
                                                            {"message", kEffect},
                                                            {"WHOOSH", kEffect},
                                                            {"flipcard", kEffect},
                                                            {"THUNDER", {0.1f, 6}},
                                                            {"flash", kEffect},
                                                            {"super_whooh", kEffect},
                                                            {"mt_boom_big", kEffect},
                                                            {"fireworks", kEffect},
                                                            {"coins_passing_level", kEffect},
                                                            {"Departure_side_windows", kEffect},
                                                            {"alarm", kEffect},
                                                            {"win", {1.5f, 4}},
                                                            {"shot", kEffect},
                                                            {"explosion", kEffect},
                                                            {"slime", kEffect},
                                                            {"Space-shap-trash", kEffect},
                                                            {"ydar", kEffect},
                                                            {"electric-impulse-remade", kEffect},
                                                            {"mt_fight", kEffect},
                                                            {"mt_fly", kEffect},
                                                            {"mt_kill", kEffect},
                                                            {"wt_valve", kEffect},
                                                            {"wt_water_loop", kEffect},
                                                            {"wt_hatch_open", kEffect},
                                                            {"wt_hatch_close", kEffect},
                                                            {"sp_big", kEffect},
                                                            {"sp_small", kEffect},
                                                            {"sp_fight_big", kEffect}};

// File names without extension, looked up in the folder of each language listed in the test below.
// A key added here therefore needs a clip in both English and Russian.
const std::vector<std::string> kVoiceKeys = {
    "gv - 2",  "gv - 3",  "gv - 4",  "gv - 7",  "gv - 8",  "gv - 9",  "gv - 10", "gv - 11", "gv - 12",
    "gv - 13", "gv - 14", "gv - 15", "gv - 16", "gv - 17", "gv - 18", "gv - 19", "gv - 20", "gv - 31",
    "gv - 35", "gv - 36", "gv - 37", "gv - 38", "gv - 53", "gv - 54", "gv - 55", "gv - 21", "gv - 22",
    "gv - 23", "gv - 24", "gv - 25", "b-1",     "b-3",     "b-4"};

class ClipTableTest : public engine::testing::EngineFixture {};

TEST_F(ClipTableTest, EveryNamedClipAndVoiceKeyIsInItsRange) {
    // All rules go into one CheckClips call, so a single failure message lists the problems of the
    // whole table.
    std::vector<ClipRule> rules;
    for (const auto& [name, r] : kSounds)
        rules.push_back({"Sounds/NonLanguage/" + name, r.min, r.max});
    // Builds paths such as "Sounds/MultiLanguage/English/gv - 2". The languages are written out
    // here, so another language folder gets no length or loudness check from this test; the next
    // test compares just its key names.
    for (const char* language : {"English", "Russian"})
        for (const auto& key : kVoiceKeys)
            rules.push_back(
                {std::string("Sounds/MultiLanguage/") + language + "/" + key, kVoice.min, kVoice.max});
    auto problems = CheckClips(rules, kFloor);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ClipTableTest, EveryLanguageHasTheSameVoiceKeys) {
    // Reads the folders directly and not through Resources, because the question is which files
    // exist, not whether they load.
    fs::path root = sourceAssets() / "Resources/Sounds/MultiLanguage";
    auto keysOf = [](const fs::path& dir) {
        std::set<std::string> keys;
        // Looks at the folder's own files, not at subfolders. The stem drops the extension, so
        // b-1.wav and b-1.ogg would both count as the key "b-1".
        for (auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) keys.insert(e.path().stem().string());
        return keys;
    };
    std::set<std::string> first;
    std::string firstName;
    for (auto& lang : fs::directory_iterator(root)) {
        if (!lang.is_directory()) continue;
        auto keys = keysOf(lang.path());
        // The first language folder visited becomes the reference, and an empty firstName marks
        // that none has been seen yet. The order of a directory walk is unspecified, so which
        // language serves as reference may vary; the failure message names both sides for that
        // reason.
        if (firstName.empty()) {
            first = keys;
            firstName = lang.path().filename().string();
        }
        // The reference folder is compared with itself here, which passes. Set equality catches a
        // missing key as well as an extra one.
        EXPECT_EQ(keys, first) << lang.path().filename().string() << " differs from " << firstName;
    }
    // Without this the test would pass when the root holds no language folder at all, as the
    // comparison would not run once.
    EXPECT_FALSE(firstName.empty());
}

TEST_F(ClipTableTest, AClipOutOfRangeOrTooQuietIsNamed) {
    // From here on Resources reads a small folder made for this test, so the names below refer to
    // its clips and not to the game's.
    RestartWith(fs::path(GORVA_SOURCE_DIR) / "tests/data/broken/clip_table");
    // One rule per kind of problem: a length outside the range, a loudness below the floor, and a
    // clip that cannot be loaded. The paths go into the problem lines as written here, which is
    // what the lookups below rely on.
    auto problems = CheckClips({{"Sounds/NonLanguage/win", 1.5f, 4},
                                {"Sounds/NonLanguage/hush", 0.1f, 4},
                                {"Sounds/NonLanguage/absent", 0.1f, 4}},
                               kFloor);
    // Both parts must stand in the same line, so a path from one problem cannot pair with the
    // reason of another.
    auto has = [&](const std::string& a, const std::string& b) {
        for (const auto& l : problems)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Sounds/NonLanguage/win", "outside")) << Lines(problems);
    EXPECT_TRUE(has("Sounds/NonLanguage/hush", "quiet")) << Lines(problems);
    EXPECT_TRUE(has("Sounds/NonLanguage/absent", "missing")) << Lines(problems);
    // Length and loudness are checked independently and one clip can get a line for each. This
    // makes sure that hush is reported for its loudness and not for its length as well.
    EXPECT_FALSE(has("Sounds/NonLanguage/hush", "outside")) << Lines(problems);
}

} // namespace
