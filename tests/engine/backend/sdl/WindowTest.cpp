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

// A small game of one scene (a blue background, a red ball in the middle) in a folder of its own.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        m_gorva = fs::path(GORVA_BINARY_DIR) / "app" / "gorva";
        if (!fs::exists(m_gorva)) GTEST_SKIP() << "gorva is not built";
        m_dir = fs::temp_directory_path() / ("gorva-window-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        write(m_dir / "assets/project.json",
              R"({"scenes": ["First"], "sortingLayers": ["Default", "Front"]})");
        write(m_dir / "assets/Resources/Sprites/ball.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
              R"(<circle cx="100" cy="100" r="90" fill="#ff3030"/></svg>)");
        write(m_dir / "assets/scenes/First.json", R"({"objects":[
          {"name":"Main Camera","tag":"MainCamera","transform":{"position":[0,0,-10]},
           "components":[{"type":"Camera","orthographicSize":5,"backgroundColor":[0.2,0.6,1,1]}]},
          {"name":"Ball","components":[{"type":"SpriteRenderer","sprite":"Sprites/ball","sortingLayerName":"Front"}]}]})");
        // The display libraries keep a few allocations for the life of the process.
        write(m_dir / "lsan.supp", "leak:libdbus\nleak:libX11\nleak:libGLX\nleak:libLLVM\nleak:dri\n");
    }
    void TearDown() override {
        if (!m_dir.empty()) fs::remove_all(m_dir);
    }
    // Runs the game under a virtual X server with the given options; answers its exit status, its output in
    // `out`.
    int run(const std::string& options, std::string& out) const {
        fs::path log = m_dir / "log.txt";
        std::string cmd = "env -u SDL_VIDEODRIVER LSAN_OPTIONS=suppressions='" +
                          (m_dir / "lsan.supp").string() + "' xvfb-run -a -s '-screen 0 1280x720x24' '" +
                          m_gorva.string() + "' --assets '" + (m_dir / "assets").string() + "' --data-dir '" +
                          (m_dir / "data").string() + "' " + options + " > '" + log.string() + "' 2>&1";
        int rc = std::system(cmd.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        out = text.str();
        return rc;
    }
    fs::path m_gorva, m_dir;
};

TEST_F(WindowTest, GameOpensAWindowAndScreenshotsTheFirstScene) {
    fs::path shot = m_dir / "shot.png";
    std::string out;
    ASSERT_EQ(run("--frames 10 --screenshot '" + shot.string() + "'", out), 0) << out;
    EXPECT_NE(out.find("Window renderer"), std::string::npos) << out;
    ASSERT_TRUE(fs::exists(shot)) << out;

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
}

// The last frame drawn is written however the run ends: after a frame budget or a time budget, in a window or
// headless.
TEST_F(WindowTest, EveryRunWritesItsLastFrame) {
    const struct {
        const char* options;
        bool window;
    } cases[] = {{"--frames 5", true},
                 {"--seconds 1", true},
                 {"--headless --frames 5", false},
                 {"--headless --seconds 1", false}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        fs::path shot = m_dir / ("last-" + std::to_string(i++) + ".png");
        std::string out;
        ASSERT_EQ(run(std::string(c.options) + " --screenshot '" + shot.string() + "'", out), 0) << out;
        EXPECT_EQ(out.find("Window renderer") != std::string::npos, c.window) << out;
        ASSERT_TRUE(fs::exists(shot)) << out;
        SDL_Surface* s = IMG_Load(shot.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, 1280);
        EXPECT_EQ(s->h, 720);
        SDL_FreeSurface(s);
    }
}

} // namespace
