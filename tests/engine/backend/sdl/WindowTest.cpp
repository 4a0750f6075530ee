// The game in a real window under Xvfb: it opens the window, draws the first scene and writes a screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

TEST(WindowTest, GameOpensAWindowAndScreenshotsTheFirstScene) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path gorva = fs::path(GORVA_BINARY_DIR) / "app" / "gorva";
    if (!fs::exists(gorva)) GTEST_SKIP() << "gorva is not built";

    fs::path dir = fs::temp_directory_path() / ("gorva-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    write(dir / "assets/project.json", R"({"scenes": ["First"], "sortingLayers": ["Default", "Front"]})");
    write(dir / "assets/Resources/Sprites/ball.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
          R"(<circle cx="100" cy="100" r="90" fill="#ff3030"/></svg>)");
    write(dir / "assets/scenes/First.json", R"({"objects":[
      {"name":"Main Camera","tag":"MainCamera","transform":{"position":[0,0,-10]},
       "components":[{"type":"Camera","orthographicSize":5,"backgroundColor":[0.2,0.6,1,1]}]},
      {"name":"Ball","components":[{"type":"SpriteRenderer","sprite":"Sprites/ball","sortingLayerName":"Front"}]}]})");
    fs::path shot = dir / "shot.png", log = dir / "log.txt";
    // The display libraries keep a few allocations for the life of the process.
    write(dir / "lsan.supp", "leak:libdbus\nleak:libX11\nleak:libGLX\nleak:libLLVM\nleak:dri\n");
    std::string cmd = "env -u SDL_VIDEODRIVER LSAN_OPTIONS=suppressions='" + (dir / "lsan.supp").string() +
                      "' xvfb-run -a -s '-screen 0 1280x720x24' '" + gorva.string() + "' --assets '" +
                      (dir / "assets").string() + "' --data-dir '" + (dir / "data").string() +
                      "' --frames 10 --screenshot '" + shot.string() + "' > '" + log.string() + "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(log).rdbuf();
    ASSERT_EQ(rc, 0) << out.str();
    EXPECT_NE(out.str().find("Window renderer"), std::string::npos) << out.str();
    ASSERT_TRUE(fs::exists(shot)) << out.str();

    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    auto at = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The background colour at a corner, the red ball in the middle (2 units across at 72 pixels a unit).
    auto corner = at(10, 10), middle = at(640, 360);
    EXPECT_NEAR(corner[0], 51, 3);
    EXPECT_NEAR(corner[2], 255, 3);
    EXPECT_NEAR(middle[0], 255, 3);
    EXPECT_NEAR(middle[1], 48, 3);
    SDL_FreeSurface(s);
    fs::remove_all(dir);
}

} // namespace
