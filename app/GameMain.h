#pragma once
// The executable's body: options, engine start-up, the first scene and the main loop.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long frames = -1;
    double seconds = -1;
    std::string script;
    std::string screenshot;
    long screenshotEvery = 0;
    std::string screenshotDir;
    std::string scene;
    std::string platform = "desktop";
    bool editor = false;
    bool offline = false;
    std::string dataDir;
    std::string assets;
    unsigned long long seed = 1;
    std::string logLevel = "info";
    bool help = false;
};

/// Parses the command line; answers an error text when it is malformed.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
std::string HelpText();
/// The assets folder: --assets, else assets/ beside the executable, else the source tree's.
std::filesystem::path FindAssets(const Options& o, const std::filesystem::path& exe);
/// Adds the game's type lists to the engine's start-up (once).
void RegisterAppTypes();
int GameMain(int argc, char** argv);

} // namespace app
