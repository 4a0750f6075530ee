/*
 * Turns the command line into one complete run of the game and an exit code. ParseOptions fills an
 * Options value, GameMain copies it into the engine's configuration, starts the engine, loads the
 * first scene and then plays in a window or in the headless loop. The order is strict: type lists
 * and decoders are installed before the engine starts, and everything after a successful start has
 * to pass through the engine's shutdown. A window that fails to open falls through to the headless
 * loop with the same limits. Exit codes tell the failures apart: 2 options, 3 game data, 4 first
 * scene, 5 script file, 6 screenshots, 7 a failed script.
 */
#include "app/GameMain.h"

#include "app/RegisterAllTypes.h"
#include "app/standins/AndroidStandIns.h"

#include "engine/backend/headless/HeadlessLoop.h"
#include "engine/backend/headless/OffscreenRenderDevice.h"
#include "engine/backend/sdl/ImGuiSdlEvents.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/backend/sdl_base/ImGuiOverlay.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/backend/sdl_base/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/RemoteSettings.h"
#include "framework/core/StartupHooks.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace app {

// The same text answers --help and follows every option error. It is kept by hand, so a new option
// in ParseOptions needs its line here too.
std::string HelpText() {
    return "Usage: gorva [options]\n"
           "  --headless              run without a window\n"
           "  --frames N              stop after N frames\n"
           "  --seconds S             stop after S seconds of run time\n"
           "  --script FILE           play scripted input (JSON)\n"
           "  --screenshot FILE       write a PNG of the last frame\n"
           "  --screenshot-every N DIR  write a PNG every N frames into DIR\n"
           "  --scene NAME            start in this scene instead of the first one\n"
           "  --platform P            desktop, android or ios\n"
           "  --editor                development run\n"
           "  --offline               report no internet connection\n"
           "  --data-dir DIR          keep saved data and caches under DIR\n"
           "  --assets DIR            the game data folder\n"
           "  --seed N                seed of the random generator\n"
           "  --log-level L           debug, info, warning, error or none\n"
           "  --help                  this text\n";
}

namespace {
/// A whole number from 0 to `max`, digits only.
bool parseCount(const std::string& s, unsigned long long max, unsigned long long& out) {
    // The largest 64-bit value has 20 digits, so longer text is refused at once, even if it is
    // only padded with leading zeros.
    if (s.empty() || s.size() > 20) return false;
    unsigned long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        unsigned d = static_cast<unsigned>(c - '0');
        // Tests for overflow before multiplying, because unsigned arithmetic would wrap silently.
        // With max 2147483647 and v 214748364, a next digit 7 passes (2147483640 / 10 =
        // 214748364), while 8 gives 214748363 and is refused. It needs max to be at least 9, or
        // max - d would wrap.
        if (v > (max - d) / 10) return false;
        v = v * 10 + d;
    }
    // Written only on success, so a refused text leaves the caller's value untouched.
    out = v;
    return true;
}

/// A finite number of seconds from 0 (decimal, no "nan", "inf" or hexadecimal).
bool parseSeconds(const std::string& s, double& out) {
    // The character filter comes first because strtod itself would accept "nan", "inf",
    // hexadecimal and leading blanks. Signs and exponents stay allowed: "1e3" gives 1000.
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    char* end = nullptr;
    // strtod sets errno only on a range error and never clears it, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    double d = std::strtod(s.c_str(), &end);
    // The end pointer must reach the end of the text: "1.5.2" stops after "1.5" and is refused.
    // "1e999" fails through ERANGE, and "-1" passes the filter but fails the sign test.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(d) || d < 0) return false;
    out = d;
    return true;
}
} // namespace

// Walks the arguments once from left to right and stops at the first error, with the options
// before it already stored in `o`. A repeated option overwrites its earlier value. Nothing
// returned means success.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option's value is the next argument unless that is an option itself; an empty value is no
        // value (it would name the current folder or the player's own data folder).
        bool empty = false;
        // Moves `i` onto the value it takes, so the main loop then continues after it. Only a
        // leading "--" marks an option: in "--frames -5" the "-5" is taken as the value and then
        // refused by parseCount.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return std::nullopt;
            if (args[++i].empty()) {
                empty = true;
                return std::nullopt;
            }
            return args[i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--editor")
            o.editor = true;
        else if (a == "--offline")
            o.offline = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames" || a == "--screenshot-every") {
            auto v = value();
            unsigned long long n = 0;
            // The INT_MAX limit makes the later casts to long and int lossless.
            if (!v || !parseCount(*v, static_cast<unsigned long long>(INT_MAX), n))
                return a + " needs a whole number from 0 to " + std::to_string(INT_MAX);
            if (a == "--frames") {
                o.frames = static_cast<long>(n);
            } else {
                o.screenshotEvery = static_cast<long>(n);
                // A second call takes the second value: "--screenshot-every 30 shots" reads 30,
                // then "shots", and moves `i` by two in all.
                auto dir = value();
                if (!dir || o.screenshotEvery <= 0)
                    return std::string("--screenshot-every needs N > 0 and a folder") +
                           (empty ? " (the folder is empty)" : "");
                o.screenshotDir = *dir;
            }
        } else if (a == "--seconds") {
            auto v = value();
            if (!v || !parseSeconds(*v, o.seconds))
                return "--seconds needs a finite number of seconds from 0";
        } else if (a == "--seed") {
            auto v = value();
            unsigned long long n = 0;
            if (!v || !parseCount(*v, ULLONG_MAX, n)) return "--seed needs a whole number from 0 to 2^64-1";
            o.seed = n;
        } else if (a == "--script" || a == "--screenshot" || a == "--scene" || a == "--platform" ||
                   a == "--data-dir" || a == "--assets" || a == "--log-level") {
            auto v = value();
            if (!v) return a + (empty ? " needs a value, not an empty one" : " needs a value");
            if (a == "--script")
                o.script = *v;
            else if (a == "--screenshot")
                o.screenshot = *v;
            else if (a == "--scene")
                o.scene = *v;
            else if (a == "--platform") {
                if (*v != "desktop" && *v != "android" && *v != "ios")
                    return "--platform takes desktop, android or ios";
                o.platform = *v;
            } else if (a == "--data-dir")
                o.dataDir = *v;
            else if (a == "--assets")
                o.assets = *v;
            else {
                // The parsed level is only a check here. The text is what gets stored, and
                // GameMain parses it again.
                engine::LogLevel l;
                if (!engine::Log::ParseLevel(*v, l))
                    return "--log-level takes debug, info, warning, error or none";
                o.logLevel = *v;
            }
        } else {
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

std::filesystem::path FindAssets(const Options& o, const std::filesystem::path& exe) {
    // An explicit folder is taken as given, without looking whether it exists. A wrong one shows
    // up when the engine fails to start.
    if (!o.assets.empty()) return o.assets;
    std::error_code ec;
    auto beside = exe.parent_path() / "assets";
    // project.json is what marks a folder as game data. The error_code overload makes an
    // unreadable path count as absent instead of throwing.
    if (std::filesystem::exists(beside / "project.json", ec)) return beside;
#ifdef GORVA_SOURCE_DIR
    return std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

void RegisterAppTypes() {
    // The flag lives as long as the process, so a second GameMain call in the same process does
    // not add the hook twice.
    static bool added = false;
    if (added) return;
    added = true;
    engine::Engine::AddInitHook(RegisterAllTypes);
}

int GameMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options o;
    // All arguments are parsed before --help is acted on, so "--help" beside an unknown option
    // still ends with 2.
    if (auto err = ParseOptions(args, o)) {
        std::cerr << "gorva: " << *err << "\n" << HelpText();
        return 2;
    }
    if (o.help) {
        std::cout << HelpText();
        return 0;
    }
    // Set before the engine starts, so its start-up messages are already filtered.
    engine::LogLevel level = engine::LogLevel::Info;
    engine::Log::ParseLevel(o.logLevel, level);
    engine::Log::SetConsoleLevel(level);

    engine::EngineConfig cfg;
    std::error_code ec;
    cfg.assets = FindAssets(o, std::filesystem::absolute(argv[0], ec));
    cfg.dataDir = o.dataDir;
    // ParseOptions lets only three names through, so the last branch stands for "desktop".
    cfg.platform = o.platform == "android" ? engine::RuntimePlatform::Android
                   : o.platform == "ios"   ? engine::RuntimePlatform::IPhonePlayer
                                           : engine::RuntimePlatform::LinuxPlayer;
    cfg.editor = o.editor;
    cfg.seed = o.seed;
    // The type lists run from an engine init hook, so the hook has to be in place before Init.
    RegisterAppTypes();
    engine::InstallImageDecoder();
    engine::RegisterAudioLoaders();
    if (!engine::Engine::Init(cfg)) {
        std::cerr << "gorva: cannot read the game data in " << cfg.assets << "\n";
        return 3;
    }
    if (o.offline) engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    // The remote values are in place before anything reads them.
    engine::services::RemoteSettings::Load();
    // On a mobile platform the plugins and the ad SDK answer through their desktop stand-ins.
    if (cfg.platform == engine::RuntimePlatform::Android) app::RegisterAndroidStandIns();
    // Without --scene the first entry of the build list is used. An empty name, as from an empty
    // list, is refused together with a name that is not listed.
    std::string first = o.scene.empty() ? engine::SceneManager::NameOfBuildIndex(0) : o.scene;
    if (first.empty() || !engine::SceneManager::IsInBuild(first)) {
        engine::Log::Error("The first scene '" + first + "' is not in the build list");
        engine::Engine::Shutdown();
        return 4;
    }
    KWB::StartupHooks::RunPhase(KWB::StartupHooks::Phase::BeforeFirstScene);
    engine::SceneManager::LoadFirstScene(first);
    // LoadFirstScene's outcome is judged by the active scene's name. Without this test the run
    // would go on in the wrong scene.
    if (engine::SceneManager::GetActiveScene().name() != first) {
        engine::Log::Error("The first scene '" + first + "' could not be loaded");
        engine::Engine::Shutdown();
        return 4;
    }
    KWB::StartupHooks::RunPhase(KWB::StartupHooks::Phase::AfterFirstScene);
    std::shared_ptr<engine::InputScript> script;
    // The assignment inside the condition keeps the script for the exit code. It starts after the
    // first scene and its hooks, so scripted input meets a loaded scene.
    if (!o.script.empty() && !(script = engine::InputScript::Run(o.script))) {
        engine::Log::Error("The input script " + o.script + " cannot be played");
        engine::Engine::Shutdown();
        return 5;
    }
    // Drawing: the window unless --headless or no display; headless draws offscreen, only the captured
    // frames.
    bool windowed = !o.headless && engine::WindowAvailable();
    // A negative limit means none was given. With neither limit the run would have no end and
    // nobody to close it, so it gets 10 seconds; an explicit 0 is kept.
    if (!o.headless && !windowed) {
        // Without a display the run still shows what it drew: a screenshot every second.
        if (o.frames < 0 && o.seconds < 0) o.seconds = 10;
        if (o.screenshot.empty() && o.screenshotEvery <= 0) {
            o.screenshotEvery = 64;
            o.screenshotDir = (engine::Paths::temporaryCachePath() / "screenshots").string();
        }
        engine::Log::Info("No display available: running headless, screenshots in " +
                          (o.screenshotDir.empty() ? o.screenshot : o.screenshotDir));
    }
    if (o.screenshotEvery > 0)
        engine::ScreenCapture::CaptureEvery(static_cast<int>(o.screenshotEvery), o.screenshotDir);
    // Negative means that no loop has run yet. Both a run without a window and a failed
    // RunWindowed leave it so, which selects the headless branch below.
    long ran = -1;
    if (windowed) {
        engine::SdlAudioDevice::InstallDefault();
        engine::WindowOptions w;
        w.title = engine::Application::productName();
        w.frames = o.frames;
        w.seconds = o.seconds;
        w.screenshot = o.screenshot;
        ran = engine::RunWindowed(w);
        if (ran < 0) engine::Log::Info("The window could not be opened: running headless");
    }
    if (ran < 0) {
        // The OnGUI overlay takes taps with or without pictures, so screenshots never change play.
        engine::InstallOffscreenRenderer(1280, 720);
        if (auto* sdl = dynamic_cast<engine::SdlRenderDevice*>(&engine::Graphics::device()))
            engine::ImGuiOverlay::Install(*sdl);
        // Only the captured frames are drawn: the periodic ones and the last one.
        engine::ScreenCapture::DrawOnlyCapturedFrames(true);
        engine::LoopLimits limits;
        limits.frames = o.frames;
        limits.seconds = o.seconds;
        // Both limits are turned into one frame number here, because the last frame's capture has
        // to be requested before that frame is drawn.
        const long last = engine::HeadlessFrameLimit(limits);
        bool lastAsked = false;
        auto askLast = [&] {
            engine::ScreenCapture::CaptureScreenshot(o.screenshot);
            lastAsked = true;
        };
        if (!o.screenshot.empty() && last > 0) {
            // With last = 100 the request goes out when n is 99, so frame 100 is the one captured.
            // With last = 1 there is no earlier frame to ask from, so it is asked before the loop.
            if (last == 1)
                askLast();
            else
                limits.afterFrame = [&](long n) {
                    if (n == last - 1) askLast();
                };
        }
        // The afterFrame callback refers to locals of this block, so it must not outlive this
        // call.
        const long played = engine::RunHeadlessLoop(limits);
        // Ended early (quit) or without a limit: the last drawn frame.
        if (!o.screenshot.empty() && !(lastAsked && played == last))
            engine::ScreenCapture::WriteNow(o.screenshot);
    }
    // Preferences are saved after the quit notice, so that values stored in answer to it are
    // written too.
    engine::Application::DeliverQuit();
    engine::PlayerPrefs::Save();
    const int unwritten = engine::ScreenCapture::filesFailed();
    if (unwritten > 0)
        engine::Log::Error(std::to_string(unwritten) + " screenshot(s) could not be written (" +
                           (o.screenshot.empty() ? o.screenshotDir : o.screenshot) + ")");
    engine::ImGuiSdlEvents::Detach(); // the window's overlay events need the overlay's context
    engine::ImGuiOverlay::Shutdown(); // before the device goes
    engine::Engine::Shutdown();
    engine::ShutdownWindow();
    // A wait of the input script that timed out fails the run (its line is in the log).
    if (script && script->failed()) return 7;
    // A failed script has already returned 7 by now, so it hides a screenshot failure, which
    // remains in the log.
    return unwritten > 0 ? 6 : 0;
}

} // namespace app
