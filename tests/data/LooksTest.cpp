// What a player sees early in a scene, drawn by the offscreen renderer at 1280 x 720: in the fights and city
// levels no control lies over the hero or the monster, and in every scene each text stands out from what lies
// under it with a contrast ratio of at least 3:1.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/backend/headless/OffscreenRenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/formats/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "game/intro/BossCards.h"
#include "levels/playground/PlaygroundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int W = 1280;
constexpr int H = 720;

/// A screen rectangle in pixels, y up.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(Vector2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Box clipped() const {
        return {std::max(x0, 0.f), std::max(y0, 0.f), std::min(x1, float(W)), std::min(y1, float(H))};
    }
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    std::string text() const {
        std::ostringstream s;
        s << "(" << int(x0) << ", " << int(y0) << ") - (" << int(x1) << ", " << int(y1) << ")";
        return s.str();
    }
};

Box ScreenBox(const RectTransform* rect) {
    Box b;
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const Canvas* canvas = rect->gameObject()->GetComponentInParent<Canvas>();
    for (const Vector3& c : corners)
        b.add(canvas ? canvas->rootCanvas()->WorldToScreen(c) : Vector2(c.x, c.y));
    return b;
}

/// The screen bounds of everything drawn under `root` through the main camera.
Box FigureBox(GameObject* root) {
    Box b;
    const Camera* cam = Camera::main();
    if (!root || !cam) return b;
    for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
        if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
        const Bounds bounds = r->bounds();
        if (bounds.extents.x <= 0 && bounds.extents.y <= 0) continue;
        for (float x : {bounds.min().x, bounds.max().x})
            for (float y : {bounds.min().y, bounds.max().y}) {
                const Vector3 p = cam->WorldToScreenPoint({x, y, bounds.center.z});
                b.add({p.x, p.y});
            }
    }
    return b;
}

class LooksTest : public engine::testing::EngineFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(InstallOffscreenRenderer(W, H));
    }
    void Open(const std::string& scene, float seconds = 2) {
        SceneManager::LoadScene(scene);
        StepSeconds(seconds);
    }
};

using LayoutTest = LooksTest;
using ContrastTest = LooksTest;

// Six seconds in: the city's jump button has grown to its size.
TEST_P(LayoutTest, NoControlCoversTheHeroOrTheMonster) {
    Open(GetParam(), 6);
    std::vector<std::pair<std::string, Box>> figures;
    if (auto* fight = Object::FindObjectOfType<Fight_Controller>()) {
        figures.emplace_back("hero", FigureBox(fight->Hero.get()));
        figures.emplace_back("monster", FigureBox(fight->Boss.get()));
    } else {
        auto* city = Object::FindObjectOfType<PlaygroundController>();
        ASSERT_NE(city, nullptr);
        figures.emplace_back("hero", FigureBox(city->CurrentHero.get()));
        // The level's monster figures (a level without one, the spiders', checks the hero alone).
        for (SkeletonAnimation* figure : Object::FindObjectsOfType<SkeletonAnimation>())
            if (figure->gameObject()->activeInHierarchy() &&
                figure->skeletonDataAsset().find("Monster") != std::string::npos)
                figures.emplace_back("monster " + figure->gameObject()->name(),
                                     FigureBox(figure->gameObject()));
    }
    for (auto& [name, box] : figures) {
        ASSERT_FALSE(box.clipped().empty()) << name << " is not on the screen: " << box.text();
        for (Selectable* control : Object::FindObjectsOfType<Selectable>()) {
            if (!control->gameObject()->activeInHierarchy() || !control->enabled()) continue;
            auto* rect = control->GetComponent<RectTransform>();
            if (!rect) continue;
            const Box c = ScreenBox(rect).clipped();
            if (c.empty()) continue;
            EXPECT_FALSE(c.overlaps(box)) << control->gameObject()->name() << " " << c.text()
                                          << " covers the " << name << " " << box.text();
        }
    }
}

/// The object at `path` below a root of the active scene, shown or hidden.
GameObject* At(const std::string& path) {
    const auto slash = path.find('/');
    for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (go->name() != path.substr(0, slash)) continue;
        if (Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// The hub's card strip, shown as after the costume choice, at its first card and two cards on: its arrows
// lie clear of every card on the screen.
TEST_F(LooksTest, TheHubsArrowsLieClearOfTheCards) {
    Open("Intro", 1);
    GameObject* strip = At("Cards/BossesScrollPanel");
    ASSERT_TRUE(strip);
    strip->SetActive(true);
    StepSeconds(1);
    for (int taps = 0; taps < 3; ++taps) {
        int shown = 0;
        for (const char* side : {"Left", "Right"}) {
            GameObject* arrow = At(std::string("Cards/BossesScrollPanel/") + side);
            if (!arrow || !arrow->activeInHierarchy()) continue;
            ++shown;
            const Box a = ScreenBox(arrow->GetComponent<RectTransform>()).clipped();
            ASSERT_FALSE(a.empty()) << side << " is off the screen";
            const Transform* panel = At("Cards/BossesScrollPanel/Panel")->transform();
            for (int i = 0; i < panel->childCount(); ++i) {
                const Transform* card = panel->GetChild(i);
                const Box c = ScreenBox(card->gameObject()->GetComponent<RectTransform>()).clipped();
                if (c.empty()) continue;
                EXPECT_FALSE(a.overlaps(c))
                    << side << " " << a.text() << " covers " << card->gameObject()->name() << " " << c.text()
                    << " after " << taps << " taps";
                if (auto* play = card->Find("Play")) {
                    EXPECT_FALSE(a.overlaps(ScreenBox(play->gameObject()->GetComponent<RectTransform>())))
                        << side << " covers the play button of " << card->gameObject()->name();
                }
            }
        }
        EXPECT_GT(shown, 0) << "no arrow shown after " << taps << " taps";
        strip->GetComponent<ScrollingPanel>()->ToRightScrollTap();
        StepSeconds(1.5f);
    }
}

double Channel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const std::uint8_t* p) {
    return 0.2126 * Channel(p[0]) + 0.7152 * Channel(p[1]) + 0.0722 * Channel(p[2]);
}
double Ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// The contrast of a text against what lies around its letters. `with` and `without` are the screen drawn
/// with the text and without it: the pixels of the text's box that it changes to its colour are its letters;
/// those two to three pixels away from a letter (its outline, if any, or what lies under it) are its
/// background. The median ratio over those; -1 when no letter shows.
double TextContrast(const std::vector<std::uint8_t>& with, const std::vector<std::uint8_t>& without,
                    const Box& box, Color colour) {
    const int x0 = int(box.x0), x1 = int(box.x1), y0 = H - int(box.y1), y1 = H - int(box.y0);
    const int bw = x1 - x0, bh = y1 - y0;
    if (bw <= 4 || bh <= 4) return -1;
    const std::uint8_t own[3] = {std::uint8_t(colour.r * 255), std::uint8_t(colour.g * 255),
                                 std::uint8_t(colour.b * 255)};
    auto at = [](const std::vector<std::uint8_t>& px, int x, int y) {
        return &px[(std::size_t(y) * W + x) * 4];
    };
    auto distance = [](const std::uint8_t* p, const std::uint8_t* q) {
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
    };
    std::vector<char> letter(std::size_t(bw) * bh, 0);
    int letters = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (distance(at(with, x, y), own) <= 30 && distance(at(with, x, y), at(without, x, y)) > 30) {
                letter[std::size_t(y - y0) * bw + (x - x0)] = 1;
                ++letters;
            }
    if (letters < 20) return -1;
    const double text = Luminance(own);
    auto isLetter = [&](int x, int y) {
        return x >= x0 && x < x1 && y >= y0 && y < y1 && letter[std::size_t(y - y0) * bw + (x - x0)];
    };
    std::vector<double> ratios;
    for (int y = std::max(y0 - 3, 0); y < std::min(y1 + 3, H); ++y)
        for (int x = std::max(x0 - 3, 0); x < std::min(x1 + 3, W); ++x) {
            if (isLetter(x, y)) continue;
            bool near = false, touching = false;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    if (!isLetter(x + dx, y + dy)) continue;
                    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) touching = true;
                    near = true;
                }
            if (near && !touching) ratios.push_back(Ratio(text, Luminance(at(with, x, y))));
        }
    if (ratios.empty()) return -1;
    std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
    return ratios[ratios.size() / 2];
}

TEST_P(ContrastTest, EveryTextStandsOutFromWhatLiesUnderIt) {
    Open(GetParam());
    // One frame on: little moves but the text drawn or not.
    auto Screen = [this] {
        std::vector<std::uint8_t> px;
        Step();
        EXPECT_TRUE(Graphics::device().ReadPixels(px));
        EXPECT_EQ(px.size(), std::size_t(W) * H * 4);
        return px;
    };
    const std::vector<std::uint8_t> with = Screen();
    if (with.size() != std::size_t(W) * H * 4) return;
    for (Text* text : Object::FindObjectsOfType<Text>()) {
        if (!text->gameObject()->activeInHierarchy() || !text->enabled() || text->text().empty()) continue;
        if (text->color().a < 0.99f) continue;
        const Box box = ScreenBox(text->GetComponent<RectTransform>()).clipped();
        if (box.empty()) continue;
        text->enabled(false);
        const std::vector<std::uint8_t> without = Screen();
        text->enabled(true);
        const double ratio = TextContrast(with, without, box, text->color());
        if (ratio < 0) continue;
        EXPECT_GE(ratio, 3.0) << text->gameObject()->name() << " \"" << text->text() << "\" at "
                              << box.text();
    }
}

std::string Name(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// The build list of project.json, read before any fixture starts the engine.
std::vector<std::string> ReadList(bool play) {
    std::vector<std::string> scenes;
    auto project =
        formats::Json::ReadFile(std::filesystem::path(GORVA_SOURCE_DIR) / "assets" / "project.json");
    if (!project) return scenes;
    for (const auto& s : (*project)["scenes"]) {
        const std::string name = s.get<std::string>();
        const bool isPlay = name.rfind("Fight_", 0) == 0 || name.rfind("PlayGround_", 0) == 0 ||
                            name.rfind("Playground_", 0) == 0;
        if (name != "InitScene" && (!play || isPlay)) scenes.push_back(name);
    }
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayoutTest, ::testing::ValuesIn(ReadList(true)), Name);
INSTANTIATE_TEST_SUITE_P(Scenes, ContrastTest, ::testing::ValuesIn(ReadList(false)), Name);

} // namespace
