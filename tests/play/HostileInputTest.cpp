// Hostile input to the executable: each row is a broken or hostile option, file or folder, the exit status
// the run must end with and a line its output must hold. No run may crash, hang or report a sanitizer fault.
#include "tests/support/LocalServer.h"

#include "engine/render/Texture2D.h"
#include "framework/core/Texture2DUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the game gets
// the test's own environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// How a run ended. The status stays -1 when no process could be started, a value no row expects,
// so a failed start cannot pass for a result.
struct Outcome {
    int status = -1;
    std::string output;
};

/// Whether the test may mount a small file system of its own (in a user namespace).
bool canMountSmallDisk() {
    // The answer is worked out once and kept, because runGame asks twice and both answers must
    // agree. The trial mount is made in a mount namespace of its own, so it ends with that shell
    // and the build folder is unchanged for everyone else.
    static const bool ok =
        std::system("unshare -rm sh -c 'mount -t tmpfs -o size=16k gorva-full " GORVA_BINARY_DIR
                    "' >/dev/null 2>&1") == 0;
    return ok;
}

/// Runs the game with `args` (under a time limit), stdout and stderr together. With `fullDisk` the run
/// finds that folder on a full file system (a small one of its own where the machine allows, else a file
/// size limit of 64 bytes makes every longer write fail part-way), and the output ends with what the folder
/// holds afterwards: "left on the full disk: [names]".
Outcome runGame(const std::vector<std::string>& args, const fs::path& fullDisk = {}) {
    // The command is built from the outside in. On a full disk with a mount it reads: unshare -rm,
    // sh -c with its script, the folder, timeout with its limits, the game, the game's arguments.
    // Without a full disk it begins at timeout.
    std::vector<std::string> all;
    if (!fullDisk.empty()) {
        const bool mount = canMountSmallDisk();
        if (mount) all = {"unshare", "-rm"};
        // The first word after a sh -c script becomes $0 and the rest become "$@", so the folder
        // and the game's arguments reach the script without quoting. The filler uses up the space
        // before the game starts and is removed before the listing, so the list names only what
        // the game left. The game's status is saved in rc, as the later commands would replace it.
        // A failed mount ends with 97, which no row expects.
        all.insert(all.end(),
                   {"sh", "-c",
                    std::string(mount ? "mount -t tmpfs -o size=64k gorva-full \"$0\" || exit 97; " : "") +
                        "cat /dev/zero >\"$0/filler\" 2>/dev/null; \"$@\"; rc=$?; rm -f \"$0/filler\"; "
                        "echo \"left on the full disk: [$(ls -A \"$0\")]\"; exit $rc",
                    fullDisk.string()});
    }
    // After 60 seconds the game is told to stop, and 5 seconds later it is killed. Either way the
    // status is one that no row expects, so a run that hangs, for example on opening a FIFO, fails
    // its row and does not block the suite.
    all.insert(all.end(), {"timeout", "-k", "5", "60", GORVA_EXE});
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of `all`, so that list must not change between here and
    // the spawn. The null entry ends the argument list.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go to the one pipe, so a row's line is found whether the game logs it or
    // reports it as an error.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The child inherits the limit and the ignored signal, so a write over the limit fails with EFBIG.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    const bool limit = !fullDisk.empty() && !canMountSmallDisk();
    auto oldHandler = limit ? std::signal(SIGXFSZ, SIG_IGN) : SIG_DFL;
    if (limit) {
        // Only the soft limit is lowered. The hard limit stays, and so an ordinary user may raise
        // the soft one again after the spawn.
        struct rlimit small = before;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, all.front().c_str(), &actions, nullptr, argv.data(), environ);
    // The limit and the ignored signal hold for the test process too, so both are put back as soon
    // as the child has inherited them and before anything else writes a file.
    if (limit) {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before the loop. read() reports the end only when no
    // process holds a write end, so with this one open the loop would never finish.
    close(pipeFds[1]);
    Outcome r;
    char buf[4096];
    // The output is read to its end before waiting for the child. The other way round, a child
    // with more output than the pipe can hold would block on writing while the parent waits for it
    // to exit.
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        r.output.append(buf, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    // posix_spawnp returns its error as a number. No child exists then, so there is nothing to
    // wait for and the status stays -1.
    if (rc != 0) return r;
    int st = 0;
    waitpid(pid, &st, 0);
    // A process ended by a signal is given the number a shell would show: signal 11 becomes 139. A
    // crash therefore never looks like an ordinary exit status from the table.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

// Makes the missing parent folders, so a row can name a deep path directly. Binary mode and the
// string's own length keep zero bytes and line ends as they are.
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
    // The objects are pasted in as text and are not parsed, so a row can pass broken or endless
    // nesting and have it reach the file. "[]" gives a scene that is valid but empty.
    write(dir / "assets/project.json", R"({"scenes": ["InitScene"]})");
    write(dir / "assets/scenes/InitScene.json", R"({"objects": )" + objects + "}");
}

/// A scene of one object with one component.
void sceneWith(const fs::path& dir, const std::string& component) {
    game(dir, R"([{"name": "Thing", "components": [)" + component + "]}]");
}

/// A scene showing a sprite read from `file` (under Resources/).
void pictureScene(const fs::path& dir, const std::string& file, const std::string& bytes) {
    // The sprite is named without an extension while the file is Pic.svg or Pic.png, so the same
    // scene serves both kinds of picture.
    sceneWith(dir, R"({"type": "SpriteRenderer", "sprite": "Pic"})");
    write(dir / "assets/Resources" / file, bytes);
}

/// A game with an input script of these events.
void script(const fs::path& dir, const std::string& events) {
    // The events are pasted in unchecked, like the objects. The file lies beside the assets, and
    // the row still has to pass it with "--script", "@/script.json".
    game(dir, R"([{"name": "Root"}])");
    write(dir / "script.json", R"({"events": )" + events + "}");
}

/// A FIFO at `file` that no one writes to: opening it to read would wait for ever.
void fifo(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // mkfifo fails on a path that exists, and several rows have already written a normal file
    // there. The assertion leaves only this function, so the row goes on, but it is marked as
    // failed.
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
}

/// A scene whose pool set-up asks for `count` copies of one template.
void pool(const fs::path& dir, const std::string& count) {
    // The template itself is inactive, and `count` is pasted in as a bare number, so a row can ask
    // for a negative or a huge one.
    game(dir, R"([{"name": "Bullet", "active": false, "components": [{"type": "PoolObject"}]},
        {"name": "Pools", "components": [{"type": "PoolSetup", "pools": [{"name": "Bullet",
         "prefab": {"ref": "Bullet", "component": "PoolObject"}, "count": )" +
                  count + "}]}]}]");
}

/// A promotion server answering every set request with one game and its icon.
const testing_net::LocalServer& promoServer() {
    static testing_net::LocalServer* server = [] {
        // Started on first use and deliberately never deleted, so its address stays valid for
        // every row until the process ends.
        auto* s = new testing_net::LocalServer;
        const std::string icon = s->url("/icon.png");
        // The address is captured by value, because the handler is called long after this
        // initialiser and its local variables are gone.
        s->server().Get("/Scr/getpromosetjson.php", [icon](const httplib::Request&, httplib::Response& r) {
            const nlohmann::json set = {
                {"app_alias", "com.kwb.colors"}, {"app_weight", 1}, {"icon_url", icon}};
            r.set_content(nlohmann::json{{"promo_set", {set}}}.dump(), "application/json");
        });
        s->server().Get("/icon.png", [](const httplib::Request&, httplib::Response& r) {
            auto bytes =
                KWB::Texture2DUtils::EncodeToPNG(*engine::Texture2D::Solid("icon", 8, 8, 250, 140, 40, 255));
            r.set_content(std::string(bytes.begin(), bytes.end()), "image/png");
        });
        return s;
    }();
    return *server;
}

// The whole file, or an empty string if it cannot be opened; comparing that with the expected text
// then fails.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The line that shows a run got through loading. Rows whose bad input must be survived look for
// this one.
const std::string kActive = R"(Scene "InitScene" is now the active scene)";
// The start of a PNG: 8 bytes of signature, 4 of chunk length and 4 of chunk name, 16 in all. The
// length is given because the text holds zero bytes, at which a plain C string would end. Rows
// append the width and height that follow.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
// A label with its font sizes at the largest 32-bit integer and an outline offset that no integer
// can hold. Any arithmetic on them that is not limited first would overflow.
const std::string kUiScene =
    R"([{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Label", "rect": {"sizeDelta": [200, 50]}, "components": [{"type": "Text", "text": "Hello",
     "fontSize": 2147483647, "resizeTextForBestFit": true, "resizeTextMinSize": 2147483647,
     "resizeTextMaxSize": 2147483647}, {"type": "Outline", "effectDistance": [1e30, 1e30]}]}]}])";

// One case of the table. The name is also the case's folder and its test name, so it must be
// unique and use only letters, digits and underscores.
struct Row {
    const char* name;
    std::function<void(const fs::path&)> setup; ///< writes the row's files under its folder
    std::vector<std::string> args;              ///< "@" at the start of an argument is the row's folder
    // The rows expect 0 for a run that goes on in spite of its input, 2 for a bad option, 3 for
    // project data that cannot be read, 4 for a project with wrong contents or a scene that cannot
    // be loaded, 5 for an unusable script, 6 for an unwritten screenshot and 7 for a script wait
    // that timed out.
    int status;
    std::string line; ///< a line the output holds
    /// What else the run must have done or left, given the row's folder and the output.
    std::function<void(const fs::path&, const std::string&)> check = {};
    std::string fullDisk = {}; ///< a folder under the row's that the run finds on a full disk
};

// The table is built on the first call and stays in place, so an index always means the same row.
// It copies the texts defined above, which must be initialised by then. The set-up functions are
// only stored here and run in the test itself.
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
        {"DataDirEmpty", {}, {"--data-dir", ""}, 2, "--data-dir needs a value, not an empty one"},
        {"ScriptEmpty", {}, {"--script", ""}, 2, "--script needs a value, not an empty one"},
        {"ScreenshotEveryEmptyFolder",
         {},
         {"--screenshot-every", "10", ""},
         2,
         "--screenshot-every needs N > 0 and a folder (the folder is empty)"},
        // Game data.
        {"AssetsMissing", {}, {"--assets", "@/nowhere"}, 3, "cannot read the game data"},
        {"ProjectIsAFolder",
         [](auto& d) { fs::create_directories(d / "assets/project.json"); },
         {},
         3,
         "Cannot read project data"},
        {"ProjectIsAFifo",
         [](auto& d) { fifo(d / "assets/project.json"); },
         {},
         3,
         "project.json is not a file (a FIFO); not read"},
        {"ProjectNestedDeep",
         [](auto& d) { write(d / "assets/project.json", repeat("[", 100000)); },
         {},
         3,
         "nested deeper than 512 levels"},
        {"ProjectOfWrongTypes",
         [](auto& d) {
             // This is valid JSON, so reading succeeds and the wrong types are found only when the
             // fields are used. That is why the status is 4 and not the 3 of the unreadable
             // projects above.
             write(d / "assets/project.json",
                   R"({"scenes": 5, "tags": {"a": 1}, "layers": "x", "gravity": 1e300})");
         },
         {},
         4,
         "'scenes' must be a list of texts"},
        {"SceneIsAFolder",
         [](auto& d) {
             game(d, "[]");
             // game() has just written a normal file under this name, and a folder cannot be made
             // until it is gone.
             fs::remove(d / "assets/scenes/InitScene.json");
             fs::create_directories(d / "assets/scenes/InitScene.json");
         },
         {},
         4,
         "could not be loaded"},
        {"SceneIsAFifo",
         [](auto& d) {
             game(d, "[]");
             fifo(d / "assets/scenes/InitScene.json");
         },
         {},
         4,
         "InitScene.json is not a file (a FIFO); not read"},
        {"SceneNotJson",
         [](auto& d) {
             // Written directly, as game() would add a closing brace; here the text ends inside
             // the list.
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
             // Each level opens one object and one list, so 150 levels and the two brackets around
             // them make about 302 levels of JSON. That is under the JSON limit of 512, so it is
             // the limit of 100 nested objects that is tested.
             game(d, "[" + repeat(R"({"name": "N", "children": [)", 150) + repeat("]}", 150) + "]");
         },
         {},
         0,
         "objects nested deeper than 100 levels"},
        {"ObjectsWithLongNames",
         [](auto& d) {
             // Ninety levels stay below the object limit, so the scene must load. A full path of
             // these names would be some 1.8 million characters long.
             std::string name(20000, 'n');
             game(d,
                  "[" + repeat(R"({"name": ")" + name + R"(", "children": [)", 90) + repeat("]}", 90) + "]");
         },
         {},
         0,
         kActive},
        {"FieldsOutOfRange",
         [](auto& d) {
             // 1e300 fits neither a float nor an integer, and 1e39 lies just past the largest
             // float, about 3.4e38. The scene must load all the same, with the layer reported as
             // unknown.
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
             // Neither template names itself. The circle shows only when the whole chain of open
             // templates is compared, and the message has to spell that chain out: A -> B -> A.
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
             // The picture is well formed and small apart from one attribute of two million
             // characters, so the run must simply carry on.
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
             // The header claims 2147483647 by 2147483647 pixels and no picture data follows. The
             // message is about the size, so it has to be refused from the header alone.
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
             // The RIFF size field claims 2147483647 bytes while the file holds only a few dozen,
             // so the reader must not rely on it.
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
             // Rate and speed multiplied go past the range of a float, and a duration of 1e-30
             // would mean far more loops in a frame than could be stepped one by one. Thirty
             // frames must still finish within the time limit.
             sceneWith(d, R"({"type": "ParticleSystem", "maxParticles": 2147483647, "burstCount": 2147483647,
                 "emissionRate": 1e30, "simulationSpeed": 1e30, "duration": 1e-30, "loop": true})");
         },
         {"--frames", "30"},
         0,
         kActive},
        {"PoolCountHuge",
         [](auto& d) { pool(d, "1000000000"); },
         {},
         0,
         "the pool \"Bullet\" asks for 1000000000 copies; clamped to 1000"},
        {"PoolCountNegative",
         [](auto& d) { pool(d, "-1"); },
         {},
         0,
         "the pool \"Bullet\" asks for -1 copies; clamped to 0"},
        {"AnimationOverItsCeiling",
         [](auto& d) {
             // Each repeated key takes 12 bytes, so 500000 of them make 6000000, above the limit
             // of 4194304. The last key has no comma after it, which keeps the JSON valid and
             // leaves the size as the only reason to refuse the file.
             sceneWith(d, R"({"type": "Animator", "controller": "Anim"})");
             write(d / "assets/Resources/Anim.controller.json",
                   R"({"controller": {"clips": [{"name": "a", "tracks": [{"path": "", "property": )"
                   R"("localPosition", "keys": [)" +
                       repeat(R"({"time": 0},)", 500000) + R"({"time": 1}]}]}]}})");
         },
         {},
         0,
         "over the 4194304-byte limit for this file; not read"},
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
        {"ScriptIsAFifo",
         [](auto& d) {
             script(d, "[]");
             fifo(d / "script.json");
         },
         {"--script", "@/script.json"},
         5,
         "script.json is not a file (a FIFO); not read"},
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
             // The faulty event is the second one, so the message must say 1: events are counted
             // from 0.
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
             // The first event's time is never reached in a run of five frames, yet the run must
             // end with 0. The unknown key is reported under its place in the list, 2.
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
             // One value, "c", is good and must not be in the list of dropped entries. The others
             // are a text, a number too large for an integer, one too large for a float and a
             // whole section that is no object.
             game(d, "[]");
             write(d / "data/data/prefs.json",
                   R"({"ints": {"a": "x", "b": 1e300, "c": 3}, "floats": {"f": 1e300}, "strings": 5})");
         },
         {},
         0,
         "has entries of the wrong type (strings, ints.a, ints.b, floats.f, dropped); kept as "
         "prefs.json.corrupt-"},
        {"PrefsIsAFifo",
         [](auto& d) {
             game(d, "[]");
             fifo(d / "data/data/prefs.json");
         },
         {},
         0,
         "prefs.json is not a file (a FIFO); not read",
         [](auto&, auto& out) {
             // A FIFO is refused before it is opened and must then take the same way as a damaged
             // file: set aside under a new name.
             EXPECT_NE(out.find("is unreadable; kept as prefs.json.corrupt-"), out.npos);
         }},
        {"PrefsOverItsCeiling",
         [](auto& d) {
             game(d, "[]");
             // 5 << 20 is 5242880 letters. The JSON around them adds 19 bytes before and 3 after,
             // which gives the 5242902 of the message and of the check below.
             write(d / "data/data/prefs.json", R"({"strings": {"a": ")" + std::string(5 << 20, 'a') + "\"}}");
         },
         {},
         0,
         "prefs.json is 5242902 bytes, over the 4194304-byte limit for this file; not read",
         [](auto& d, auto& out) {
             const auto at = out.find("kept as prefs.json.corrupt-");
             ASSERT_NE(at, out.npos);
             // "kept as " is 8 characters long, so the name starts at `at` + 8 and runs to the
             // next comma or line end. The file of that name must have its full size, which shows
             // it was moved and not cut or rewritten.
             const auto aside = out.substr(at + 8, out.find_first_of(",\n", at) - at - 8);
             EXPECT_EQ(fs::file_size(d / "data/data" / aside), 5242902u) << aside; // kept whole
         }},
        {"PrefsTemporaryIsAPlantedLink",
         [](auto& d) {
             game(d, "[]");
             write(d / "victim.txt", "precious");
             fs::create_directories(d / "data/data");
             // The link has the name of the temporary file. Opening that name in the ordinary way
             // to write would follow the link and overwrite victim.txt.
             fs::create_symlink(d / "victim.txt", d / "data/data/prefs.json.tmp");
         },
         {},
         0,
         kActive,
         [](auto& d, auto&) {
             // Three things must hold: the link's target is unchanged, the link is still there,
             // and the prefs were saved nevertheless. symlink_status does not follow links, so
             // prefs.json has to be a real file to count.
             EXPECT_EQ(slurp(d / "victim.txt"), "precious");
             EXPECT_TRUE(fs::is_symlink(d / "data/data/prefs.json.tmp"));
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "data/data/prefs.json")));
         }},
        {"ServicesIsAFifo",
         [](auto& d) {
             game(d, "[]");
             fifo(d / "data/data/services.json");
         },
         {},
         0,
         "services.json is not a file (a FIFO); not read",
         [](auto&, auto& out) {
             EXPECT_NE(out.find("services.json cannot be read; the settings asset is used"), out.npos);
         }},
        {"PrefsIsAFolder",
         [](auto& d) {
             game(d, "[]");
             // The folder holds another one, so a plain remove would not clear the path; it has to
             // be moved aside whole.
             fs::create_directories(d / "data/data/prefs.json/x");
         },
         {},
         0,
         "is unreadable; kept as prefs.json.corrupt-"},
        {"ScreenshotUnwritable",
         [](auto& d) {
             game(d, "[]");
             // A normal file stands where the path needs a folder. The screenshot therefore fails
             // for every user, even one whom file permissions do not stop.
             write(d / "file", "");
         },
         {"--screenshot", "@/file/shot.png"},
         6,
         "1 screenshot(s) could not be written"},
        {"ScreenshotOnAFullDisk",
         [](auto& d) {
             game(d, "[]");
             // The folder must exist before the run, since the small disk is mounted on it. Its
             // name is repeated at the end of the row.
             fs::create_directories(d / "full");
         },
         {"--screenshot", "@/full/shot.png"},
         6,
         "1 screenshot(s) could not be written",
         [](auto&, auto& out) {
             // "(write)" shows that the failure came while writing and not while opening. The
             // empty list shows that the part already written was removed.
             EXPECT_NE(out.find("shot.png (write): "), out.npos) << out;
             EXPECT_NE(out.find("left on the full disk: []"), out.npos) << out; // no short picture
         },
         "full"},
        {"PromotionIconsOnAFullDisk",
         [](auto& d) {
             // This row runs on the real assets: its own --assets follows the one every row gets.
             // Only the promotion folder is on the full disk; services.json lies one level above
             // it, and naming its address here starts the server.
             fs::create_directories(d / "data/data/KWBPromo");
             write(d / "data/data/services.json", nlohmann::json{{"promo_server_url", promoServer().url("")},
                                                                 {"allow_http", true},
                                                                 {"promo_set_signing", "Hostile1"}}
                                                      .dump());
         },
         {"--assets", GORVA_SOURCE_DIR "/assets", "--frames", "1280"},
         0,
         "Save Icon.",
         [](auto&, auto& out) {
             // The server offers one game, so one icon and the data file are written. Both must
             // fail with a message, and neither may leave a partial or temporary file.
             EXPECT_NE(out.find("com.kwb.colors.png (write): "), out.npos) << out;
             EXPECT_NE(out.find("promo_data.json (write): "), out.npos) << out;
             EXPECT_NE(out.find("left on the full disk: []"), out.npos) << out; // no empty icon, no temporary
         },
         "data/data/KWBPromo"},
        {"DataDirIsAFile",
         [](auto& d) {
             // A file stands where the data folder should be, so nothing can be saved below it.
             // The game must still start and end with 0.
             game(d, "[]");
             write(d / "data", "");
         },
         {},
         0,
         kActive},
    };
    return table;
}

// The parameter is a position in rows(), which the test body and the name function below both look
// up.
class HostileInput : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HostileInput, EndsWithItsStatusAndLine) {
    const Row& row = rows()[GetParam()];
    // The folder is cleared at the start and not at the end, so the files of a failed row can
    // still be looked at afterwards.
    const fs::path dir = fs::path(GORVA_BINARY_DIR) / "hostile-input" / row.name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (row.setup) row.setup(dir);
    // The fixed options come first and the row's own after them. Rows that give --frames or
    // --assets again depend on the later value counting, so this order must stay.
    std::vector<std::string> args = {
        "--headless",           "--frames", "5", "--assets", (dir / "assets").string(), "--data-dir",
        (dir / "data").string()};
    // "@/script.json" becomes the row's folder followed by "/script.json", and "@" alone becomes
    // the folder itself. An empty argument is passed on empty, which some rows need.
    for (const auto& a : row.args)
        args.push_back(a.starts_with("@") ? dir.string() + a.substr(1) : a);
    Outcome r = runGame(args, row.fullDisk.empty() ? fs::path() : dir / row.fullDisk);
    EXPECT_EQ(r.status, row.status) << r.output;
    EXPECT_NE(r.output.find(row.line), std::string::npos) << "no line \"" << row.line << "\" in:\n"
                                                          << r.output;
    // The status alone is not enough here: the undefined behaviour sanitizer by default prints
    // "runtime error" and lets the program go on, so a run can end with the right status after a
    // fault.
    EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
    if (row.check) row.check(dir, r.output);
}

// The range leaves out its end, so the positions run from 0 to one less than the number of rows,
// and a new row in the table becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(Rows, HostileInput, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const auto& row) { return std::string(rows()[row.param].name); });

} // namespace
