// The play runner's reading of a run: the active scenes of a log, the saved keys of a preferences file, the
// first difference from an entry and the run list itself.
#include "tests/play/runner/RunEntry.h"
#include "tests/play/runner/RunReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kPlay = fs::path(GORVA_SOURCE_DIR) / "tests/play";

// A file that fails to open gives an empty string rather than an error, so a missing fixture shows
// up as a failed comparison in the test that uses it.
std::string Fixture(const char* name) {
    std::ifstream in(kPlay / "fixtures" / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(RunReadingTest, ActiveScenesAreTheWholeLinesOfTheLog) {
    const std::vector<std::string> want = {"InitScene", "KWB_Splash", "Main Menu", "Intro"};
    EXPECT_EQ(play::ActiveScenes(Fixture("run.log")), want);
    EXPECT_TRUE(play::ActiveScenes("").empty());
    // The text has no closing newline, and its only line must still be read.
    EXPECT_EQ(play::ActiveScenes("Scene \"A\" is now the active scene"), std::vector<std::string>{"A"});
}

// Steps are counted from 1, and the first position that disagrees decides the message. Seeing A,
// C, B where A, B is expected reports scene 2 as "C", although "B" does come later. The 90 passed
// as frame budget shows up only in the "not reached" texts.
TEST(RunReadingTest, SceneDifferenceNamesTheFirstStep) {
    struct Case {
        std::vector<std::string> seen, expected;
        const char* difference;
    } cases[] = {
        {{"A", "B"}, {"A", "B"}, ""},
        {{"A"}, {"A", "B"}, "scene 2 \"B\" not reached within 90 frames"},
        {{"A", "C", "B"}, {"A", "B"}, "scene 2 is \"C\", expected \"B\""},
        {{"A", "B", "C"}, {"A", "B"}, "scene 3 \"C\" follows the expected sequence"},
        {{}, {"A"}, "scene 1 \"A\" not reached within 90 frames"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::SceneDifference(c.seen, c.expected, 90), c.difference) << c.difference;
}

// The JSON type of the expected value picks the kind of key looked up: the number 5 matches the
// saved countFilledStars, while the string "5" is reported as missing. An expected null means that
// the key must not be saved, so it passes for trainRoadDone but fails for indexBoss, which is
// saved as 0.
TEST(RunReadingTest, SavedKeysAreLookedUpByKind) {
    std::string error;
    const nlohmann::json prefs = play::ReadPrefs(kPlay / "fixtures/prefs.json", error);
    ASSERT_TRUE(prefs.is_object()) << error;
    struct Case {
        const char* saved;
        const char* difference;
    } cases[] = {
        {R"({"firstIntroPlayed": "True", "countFilledStars": 5, "volume": 0.5})", ""},
        {R"({"levelActivated": "False"})", "saved \"levelActivated\" is \"True\", expected \"False\""},
        {R"({"countFilledStars": "5"})", "saved \"countFilledStars\" is missing, expected \"5\""},
        {R"({"indexBoss": 1})", "saved \"indexBoss\" is 0, expected 1"},
        {R"({"trainRoadDone": "True"})", "saved \"trainRoadDone\" is missing, expected \"True\""},
        {R"({"trainRoadDone": null})", ""},
        {R"({"indexBoss": null})", "saved \"indexBoss\" is 0, expected none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(play::SavedDifference(prefs, nlohmann::json::parse(c.saved)), c.difference) << c.saved;

    // A missing file and a file that is not a JSON object both give null, so only the error text
    // tells them apart. It carries the bare file name, without the folder.
    EXPECT_TRUE(play::ReadPrefs(kPlay / "fixtures/none.json", error).is_null());
    EXPECT_EQ(error, "no none.json");
    EXPECT_TRUE(play::ReadPrefs(kPlay / "fixtures/run.log", error).is_null());
    EXPECT_EQ(error, "run.log is not a JSON object");
}

TEST(RunReadingTest, FirstDifferenceGoesFromExitStatusToDataFiles) {
    play::RunEntry entry;
    entry.name = "probe";
    entry.frames = 90;
    entry.scenes = {"InitScene", "KWB_Splash", "Main Menu", "Intro"};
    entry.log = {"Initialization localization", "Interstitial\tskipped"};
    // A braced pair that starts with a string becomes an object member here, so this is
    // {"countFilledStars": 5} and not a nested array.
    entry.saved = {{"countFilledStars", 5}};
    entry.files = {{"prefs.json", {"\"volume\": 0.5"}}};
    // The fixtures folder stands in for the run's data folder, so its prefs.json serves both the
    // saved keys and the file texts. This pair must match completely, since each case below breaks
    // it in one place.
    play::RunOutcome out{0, Fixture("run.log"), kPlay / "fixtures"};
    EXPECT_EQ(play::FirstDifference(entry, out), "");

    // Each change works on fresh copies of the matching entry and outcome, so no case sees what an
    // earlier one altered.
    auto differs = [&](auto change) {
        play::RunEntry e = entry;
        play::RunOutcome o = out;
        change(e, o);
        return play::FirstDifference(e, o);
    };
    EXPECT_EQ(differs([](auto&, auto& o) { o.exitStatus = 4; }), "exit status 4");
    // The error line from the log is appended to the exit status, without the info line that
    // follows it.
    EXPECT_EQ(
        differs([](auto&, auto& o) {
            o.exitStatus = 7;
            o.log += "[error] Input script 'probe.json' event 3 (wait) timed out after 30 s waiting for "
                     "the scene \"DressUp\" to be active\n[info] quit\n";
        }),
        "exit status 7: [error] Input script 'probe.json' event 3 (wait) timed out after 30 s waiting for "
        "the scene \"DressUp\" to be active");
    // The log holds four scenes, so the added fifth is the first one not reached; the 90 comes
    // from the entry's own frame budget.
    EXPECT_EQ(differs([](auto& e, auto&) { e.scenes.push_back("DressUp"); }),
              "scene 5 \"DressUp\" not reached within 90 frames");
    // Both lines are still in the log, but after the swap the second expected one is not found
    // behind the first, and that is the line named.
    EXPECT_EQ(differs([](auto& e, auto&) { std::swap(e.log[0], e.log[1]); }),
              "log line \"Initialization localization\" missing or out of order");
    EXPECT_EQ(differs([](auto& e, auto&) { e.absent = {"[warning]"}; }), "log holds \"[warning]\"");
    EXPECT_EQ(differs([](auto& e, auto&) { e.saved["countFilledStars"] = 0; }),
              "saved \"countFilledStars\" is 5, expected 0");
    EXPECT_EQ(differs([](auto&, auto& o) { o.dataDir = kPlay; }), "no prefs.json");
    // The text already listed for prefs.json still matches, so the added one is reported. The
    // doubled quotes are the message's own around a text that begins with a quote.
    EXPECT_EQ(differs([](auto& e, auto&) { e.files["prefs.json"].push_back("\"indexBoss\": 3"); }),
              "prefs.json lacks \"\"indexBoss\": 3\"");

    EXPECT_EQ(play::FailureMessage("probe", play::ActiveScenes(out.log), "exit status 4"),
              "probe: last scene \"Intro\"; exit status 4");
    EXPECT_EQ(play::FailureMessage("probe", {}, "exit status 4"), "probe: last scene none; exit status 4");
}

TEST(RunReadingTest, TheRunListReadsAndNamesItsFiles) {
    std::string error;
    const auto runs = play::ReadRunEntries(kPlay / "runs.json", error);
    ASSERT_EQ(error, "");
    ASSERT_NE(play::FindRun(runs, "whole-pass"), nullptr);
    for (const auto& r : runs) {
        // Both names are relative to tests/play, and an empty one means that the run uses no such
        // file. Moving a script or fixture without editing runs.json fails here.
        for (const auto& file : {r.script, r.prefs}) {
            if (!file.empty()) {
                EXPECT_TRUE(fs::exists(kPlay / file)) << r.name << ": " << file;
            }
        }
    }

    const fs::path bad = fs::temp_directory_path() / "gorva-bad-runs.json";
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"runs": [{"name": "a", "frames": 0, "scenes": ["X"]}]})", "a: frames must be above 0"},
        {R"({"runs": [{"name": "a", "frames": 5, "scenes": []}]})", "a: no scenes"},
        {R"({"runs": [{"name": "a", "frames": 5, "scenes": ["X"]}, {"name": "a", "frames": 5, "scenes": ["X"]}]})",
         "a: a second entry of this name"},
        {R"({"runs": [{"frames": 5, "scenes": ["X"]}]})", "key 'name' not found"},
    };
    for (const auto& c : cases) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read back.
        std::ofstream(bad) << c.text;
        // ReadRunEntries writes the error only on failure, so a text left by the previous case has
        // to be cleared first.
        error.clear();
        EXPECT_TRUE(play::ReadRunEntries(bad, error).empty()) << c.text;
        // The message starts with the file's path, hence a search rather than an equality check.
        // The text about the missing key comes from the JSON library's own exception.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    fs::remove(bad);
    EXPECT_TRUE(play::ReadRunEntries(kPlay / "none.json", error).empty());
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

} // namespace
