// Hostile input to the executable: each row is a broken or hostile option, file or folder, the exit status
// the run must end with and a line its output must hold. No run may crash, hang or report a sanitizer fault.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

/// Runs the game with `args` (under a time limit), stdout and stderr together.
Outcome runGame(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"timeout", "-k", "5", "60", GORVA_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Outcome r;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        r.output.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (rc != 0) return r;
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

/// A game data folder holding one scene, "InitScene", with these objects.
void game(const fs::path& dir, const std::string& objects) {
    write(dir / "assets/project.json", R"({"scenes": ["InitScene"]})");
    write(dir / "assets/scenes/InitScene.json", R"({"objects": )" + objects + "}");
}

/// A scene of one object with one component.
void sceneWith(const fs::path& dir, const std::string& component) {
    game(dir, R"([{"name": "Thing", "components": [)" + component + "]}]");
}

/// A scene showing a sprite read from `file` (under Resources/).
void pictureScene(const fs::path& dir, const std::string& file, const std::string& bytes) {
    sceneWith(dir, R"({"type": "SpriteRenderer", "sprite": "Pic"})");
    write(dir / "assets/Resources" / file, bytes);
}

/// A game with an input script of these events.
void script(const fs::path& dir, const std::string& events) {
    game(dir, R"([{"name": "Root"}])");
    write(dir / "script.json", R"({"events": )" + events + "}");
}

const std::string kActive = R"(Scene "InitScene" is now the active scene)";
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kUiScene =
    R"([{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Label", "rect": {"sizeDelta": [200, 50]}, "components": [{"type": "Text", "text": "Hello",
     "fontSize": 2147483647, "resizeTextForBestFit": true, "resizeTextMinSize": 2147483647,
     "resizeTextMaxSize": 2147483647}, {"type": "Outline", "effectDistance": [1e30, 1e30]}]}]}])";

struct Row {
    const char* name;
    std::function<void(const fs::path&)> setup; ///< writes the row's files under its folder
    std::vector<std::string> args;              ///< "@" at the start of an argument is the row's folder
    int status;
    std::string line; ///< a line the output holds
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        // Options are what they mean or exit 2 with the option named.
        {"FramesNan", {}, {"--frames", "nan"}, 2, "--frames needs a whole number"},
        {"FramesNegative", {}, {"--frames", "-1"}, 2, "--frames needs a whole number"},
        {"FramesPastInt", {}, {"--frames", "99999999999"}, 2, "--frames needs a whole number"},
        {"SecondsInf", {}, {"--seconds", "inf"}, 2, "--seconds needs a finite number"},
        {"SecondsOverflow", {}, {"--seconds", "1e999"}, 2, "--seconds needs a finite number"},
        {"SecondsHex", {}, {"--seconds", "0x10"}, 2, "--seconds needs a finite number"},
        {"SeedPast64Bits", {}, {"--seed", "18446744073709551616"}, 2, "--seed needs a whole number"},
        {"SeedNegative", {}, {"--seed", "-1"}, 2, "--seed needs a whole number"},
        {"ValueIsAnOption", {}, {"--script", "--headless"}, 2, "--script needs a value"},
        {"ScreenshotEveryZero", {}, {"--screenshot-every", "0", "@"}, 2, "--screenshot-every needs N > 0"},
        {"UnknownOption", {}, {"--frobnicate"}, 2, "unknown option --frobnicate"},
        // Game data.
        {"AssetsMissing", {}, {"--assets", "@/nowhere"}, 3, "cannot read the game data"},
        {"ProjectIsAFolder",
         [](auto& d) { fs::create_directories(d / "assets/project.json"); },
         {},
         3,
         "Cannot read project data"},
        {"ProjectNestedDeep",
         [](auto& d) { write(d / "assets/project.json", repeat("[", 100000)); },
         {},
         3,
         "nested deeper than 512 levels"},
        {"ProjectOfWrongTypes",
         [](auto& d) {
             write(d / "assets/project.json",
                   R"({"scenes": 5, "tags": {"a": 1}, "layers": "x", "gravity": 1e300})");
         },
         {},
         4,
         "'scenes' must be a list of texts"},
        {"SceneIsAFolder",
         [](auto& d) {
             game(d, "[]");
             fs::remove(d / "assets/scenes/InitScene.json");
             fs::create_directories(d / "assets/scenes/InitScene.json");
         },
         {},
         4,
         "could not be loaded"},
        {"SceneNotJson",
         [](auto& d) {
             write(d / "assets/project.json", R"({"scenes": ["InitScene"]})");
             write(d / "assets/scenes/InitScene.json", "{\"objects\": [");
         },
         {},
         4,
         "Malformed JSON"},
        {"SceneNestedDeep",
         [](auto& d) { game(d, repeat("[", 50000)); },
         {},
         4,
         "nested deeper than 512 levels"},
        {"ObjectsNested150Deep",
         [](auto& d) {
             game(d, "[" + repeat(R"({"name": "N", "children": [)", 150) + repeat("]}", 150) + "]");
         },
         {},
         0,
         "objects nested deeper than 100 levels"},
        {"ObjectsWithLongNames",
         [](auto& d) {
             std::string name(20000, 'n');
             game(d,
                  "[" + repeat(R"({"name": ")" + name + R"(", "children": [)", 90) + repeat("]}", 90) + "]");
         },
         {},
         0,
         kActive},
        {"FieldsOutOfRange",
         [](auto& d) {
             game(d, R"([{"name": "A", "layer": 1e300, "transform": {"position": [1e300, -1e300, 1e39],
                 "rotation": 1e300, "scale": 1e300}, "components": [{"type": "Camera", "depth": 1e300}]}])");
         },
         {},
         0,
         "unknown layer"},
        {"TemplateIncludesItself",
         [](auto& d) {
             game(d, R"([{"template": "Loop"}])");
             write(d / "assets/Resources/Loop.json",
                   R"({"name": "Loop", "children": [{"template": "Loop"}]})");
         },
         {},
         0,
         "'Loop' includes itself: Loop -> Loop"},
        {"TemplatesIncludeEachOther",
         [](auto& d) {
             game(d, R"([{"template": "A"}])");
             write(d / "assets/Resources/A.json", R"({"name": "A", "children": [{"template": "B"}]})");
             write(d / "assets/Resources/B.json", R"({"name": "B", "children": [{"template": "A"}]})");
         },
         {},
         0,
         "'A' includes itself: A -> B -> A"},
        {"SettingsAssetIsAFolder",
         [](auto& d) {
             game(d, R"([{"name": "Root"}])");
             fs::create_directories(d / "assets/Resources/ProjectSettings.json");
         },
         {},
         0,
         kActive},
        // Pictures and sounds.
        {"SvgLongAttribute",
         [](auto& d) {
             pictureScene(d, "Pic.svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" d=")" +
                              std::string(2000000, 'a') + R"("><rect width="8" height="8"/></svg>)");
         },
         {},
         0,
         kActive},
        {"SvgSizeInEm",
         [](auto& d) { pictureScene(d, "Pic.svg", R"(<svg width="100000em" height="100000em"></svg>)"); },
         {},
         0,
         "the SVG size cannot be read"},
        {"SvgSizeInPercent",
         [](auto& d) { pictureScene(d, "Pic.svg", R"(<svg width="100%" height="100%"></svg>)"); },
         {},
         0,
         "the SVG size cannot be read"},
        {"SvgTooLarge",
         [](auto& d) { pictureScene(d, "Pic.svg", R"(<svg viewBox="0 0 1e9 1e9"></svg>)"); },
         {},
         0,
         "larger than 4096x4096"},
        {"SvgNotXml",
         [](auto& d) { pictureScene(d, "Pic.svg", "<svg width='10' height='10'"); },
         {},
         0,
         "the SVG size cannot be read"},
        {"PngHugeHeader",
         [](auto& d) {
             pictureScene(d, "Pic.png", kPng + std::string("\x7f\xff\xff\xff\x7f\xff\xff\xff", 8));
         },
         {},
         0,
         "larger than 4096x4096"},
        {"PngCutShort",
         [](auto& d) { pictureScene(d, "Pic.png", kPng + std::string("\0\0\0\x10\0\0\0\x10\x08\x06", 10)); },
         {},
         0,
         "Cannot read picture Pic"},
        {"SoundGarbage",
         [](auto& d) {
             sceneWith(d, R"({"type": "AudioSource", "clip": "Beep"})");
             write(d / "assets/Resources/Beep.wav", "RIFF\xff\xff\xff\x7fWAVEfmt garbage");
         },
         {},
         0,
         "Cannot read sound"},
        {"SoundCutOgg",
         [](auto& d) {
             sceneWith(d, R"({"type": "AudioSource", "clip": "Beep"})");
             write(d / "assets/Resources/Beep.ogg", "OggS\0\x02");
         },
         {},
         0,
         "Cannot read sound"},
        // Components with values past any use.
        {"ParticlesUnbounded",
         [](auto& d) {
             sceneWith(d, R"({"type": "ParticleSystem", "maxParticles": 2147483647, "burstCount": 2147483647,
                 "emissionRate": 1e30, "simulationSpeed": 1e30, "duration": 1e-30, "loop": true})");
         },
         {"--frames", "30"},
         0,
         kActive},
        {"TextSizesAtIntMax",
         [](auto& d) { game(d, kUiScene); },
         {"--screenshot", "@/shot.png"},
         0,
         "clamped to 1000"},
        {"CameraRectHuge",
         [](auto& d) { sceneWith(d, R"({"type": "Camera", "rect": [1e30, -1e30, 1e30, 1e30]})"); },
         {"--screenshot", "@/shot.png"},
         0,
         kActive},
        // Input scripts.
        {"ScriptMissing", [](auto& d) { game(d, "[]"); }, {"--script", "@/none.json"}, 5, "cannot be read"},
        {"ScriptIsAFolder",
         [](auto& d) {
             script(d, "[]");
             fs::remove(d / "script.json");
             fs::create_directories(d / "script.json");
         },
         {"--script", "@/script.json"},
         5,
         "cannot be read"},
        {"ScriptNotJson",
         [](auto& d) { script(d, "[{"); },
         {"--script", "@/script.json"},
         5,
         "is not valid JSON"},
        {"ScriptNestedDeep",
         [](auto& d) { script(d, repeat("[", 100000)); },
         {"--script", "@/script.json"},
         5,
         "nested deeper than 512 levels"},
        {"ScriptNotAList",
         [](auto& d) { script(d, "5"); },
         {"--script", "@/script.json"},
         5,
         "expected a list of events"},
        {"ScriptSpaceOfWrongType",
         [](auto& d) { script(d, R"([{"time": 0, "type": "tap", "position": [1, 1], "space": 5}])"); },
         {"--script", "@/script.json"},
         0,
         "event 0: field 'space' must be"},
        {"ScriptPositionAsText",
         [](auto& d) {
             script(d, R"([{"time": 0, "type": "press"}, {"type": "tap", "position": "10,10"}])");
         },
         {"--script", "@/script.json"},
         0,
         "event 1: field 'position' must be a point"},
        {"ScriptWaitTimesOut",
         [](auto& d) { script(d, R"([{"type": "tap", "object": "Nowhere/Button", "timeout": 0.01}])"); },
         {"--script", "@/script.json"},
         7,
         "event 0 (tap) timed out after"},
        {"ScriptFingerNearIntMax",
         [](auto& d) { script(d, R"([{"type": "tap", "position": [1, 1], "finger": 2147483647}])"); },
         {"--script", "@/script.json"},
         0,
         "field 'finger' must be from 0 to 63"},
        {"ScriptHugeValues",
         [](auto& d) {
             script(d, R"([{"time": 1e300, "type": "tap", "position": [1, 1]},
                 {"frame": 1, "type": "drag", "points": [[1e300, -1e300], [1e39, 0]], "duration": 1e300},
                 {"frame": 2, "type": "key", "key": 99999}, {"frame": 3, "type": "tap", "position": [1, 1]}])");
         },
         {"--script", "@/script.json"},
         0,
         "event 2: unknown key"},
        // Saved data and output files.
        {"PrefsCorrupt",
         [](auto& d) {
             game(d, "[]");
             write(d / "data/data/prefs.json", "{\"ints\": {");
         },
         {},
         0,
         "is unreadable; kept as prefs.json.corrupt-"},
        {"PrefsOfWrongTypes",
         [](auto& d) {
             game(d, "[]");
             write(d / "data/data/prefs.json",
                   R"({"ints": {"a": "x", "b": 1e300, "c": 3}, "floats": {"f": 1e300}, "strings": 5})");
         },
         {},
         0,
         "has entries of the wrong type (strings, ints.a, ints.b, floats.f, dropped); kept as "
         "prefs.json.corrupt-"},
        {"PrefsIsAFolder",
         [](auto& d) {
             game(d, "[]");
             fs::create_directories(d / "data/data/prefs.json/x");
         },
         {},
         0,
         "is unreadable; kept as prefs.json.corrupt-"},
        {"ScreenshotUnwritable",
         [](auto& d) {
             game(d, "[]");
             write(d / "file", "");
         },
         {"--screenshot", "@/file/shot.png"},
         6,
         "1 screenshot(s) could not be written"},
        {"DataDirIsAFile",
         [](auto& d) {
             game(d, "[]");
             write(d / "data", "");
         },
         {},
         0,
         kActive},
    };
    return table;
}

class HostileInput : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HostileInput, EndsWithItsStatusAndLine) {
    const Row& row = rows()[GetParam()];
    const fs::path dir = fs::path(GORVA_BINARY_DIR) / "hostile-input" / row.name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (row.setup) row.setup(dir);
    std::vector<std::string> args = {
        "--headless",           "--frames", "5", "--assets", (dir / "assets").string(), "--data-dir",
        (dir / "data").string()};
    for (const auto& a : row.args)
        args.push_back(a.starts_with("@") ? dir.string() + a.substr(1) : a);
    Outcome r = runGame(args);
    EXPECT_EQ(r.status, row.status) << r.output;
    EXPECT_NE(r.output.find(row.line), std::string::npos) << "no line \"" << row.line << "\" in:\n"
                                                          << r.output;
    EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileInput, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const auto& row) { return std::string(rows()[row.param].name); });

} // namespace
