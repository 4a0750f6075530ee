// The city levels played through the real physics world with fixed seeds and no taps: what each level puts in
// the street reaches the hero's body and knocks him down, carries him off or shocks him.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/SpiderScr.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Level {
    const char* scene;
    std::set<std::string> kinds; ///< tags that must stop the hero at least once over the seeds
};

const std::vector<Level> kLevels = {
    {"PlayGround_Meteor", {"Meteor", "Krater", "3DObject"}},
    {"PlayGround_Stone", {"Meteor", "3DObject"}},
    {"PlayGround_Robot", {"Meteor", "3DObject"}},
    {"PlayGround_Water", {"Luk", "Kran", "3DObject"}},
    {"PlayGround_Spiders", {"Spider", "3DObject"}},
    {"Playground_Clesh", {"3DObject"}},
    {"Playground_Flower", {"3DObject", "SpikeBall"}},
    {"Playground_Brown", {"3DObject"}},
    {"PlayGround_Cloud", {"3DObject", "Strike", "StrikeBall"}},
    {"Playground_Orange", {"3DObject"}},
    {"Playground_Osa", {"3DObject", "LittleOsa"}},
    {"Playground_Slug", {"3DObject"}},
    {"Playground_Slime", {"3DObject", "SlimeBig", "SlimeSmall"}},
    {"PlayGround_Tornado", {"3DObject", "TornadoSmall", "Box"}},
};

void PrintTo(const Level& level, std::ostream* os) {
    *os << level.scene;
}

class CityContactsTest : public engine::testing::EngineFixture, public ::testing::WithParamInterface<Level> {
protected:
    /// Plays `scene` for `seconds` with `seed`; answers how often each tag reached the hero's collision
    /// handler and, in `stops`, the tags that stopped him.
    std::map<std::string, int> Play(const char* scene, int seed, double seconds,
                                    std::map<std::string, int>& stops) {
        clearLog();
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene(scene);
        std::map<std::string, int> seen;
        std::string last;
        std::size_t read = 0;
        // The handler logs the tag and then raises the stop, both inside the physics step.
        auto readLog = [&] {
            for (; read < logLines().size(); ++read) {
                const std::string& t = logLines()[read].text;
                if (t.rfind("coll.tag = ", 0) != 0) continue;
                last = t.substr(11, t.find('\n') - 11);
                ++seen[last];
            }
        };
        engine::Delegate<void()> onStop([&] {
            readLog();
            if (!last.empty()) ++stops[last];
            last.clear();
        });
        PersonageHero::Stop += onStop;
        for (int f = 0; f < static_cast<int>(seconds * 64); ++f) {
            Step();
            readLog();
        }
        PersonageHero::Stop -= onStop;
        return seen;
    }
};

TEST_P(CityContactsTest, EveryKindTheLevelPlacesStopsTheHero) {
    const Level& level = GetParam();
    std::map<std::string, int> stops;
    std::string report;
    for (int seed : {1, 2, 3}) {
        std::map<std::string, int> s;
        auto seen = Play(level.scene, seed, 45, s);
        report += " seed " + std::to_string(seed) + ":";
        for (auto& [k, n] : seen)
            report +=
                " " + k + "x" + std::to_string(n) + (s.count(k) ? "(stop " + std::to_string(s[k]) + ")" : "");
        for (auto& [k, n] : s)
            stops[k] += n;
    }
    for (const std::string& kind : level.kinds)
        EXPECT_TRUE(stops.count(kind)) << level.scene << ": no " << kind << " stopped the hero;" << report;
    std::printf("%s%s\n", level.scene, report.c_str());
}

TEST_F(CityContactsTest, ATappedSpiderDropsAndBurstsInView) {
    engine::Random::InitState(1);
    engine::SceneManager::LoadScene("PlayGround_Spiders");
    StepSeconds(2.2); // the hero has run in; the first spider hangs ahead of him
    engine::GameObject* spider = engine::GameObject::FindWithTag("Spider");
    ASSERT_TRUE(spider);
    float burstX = 1e9f;
    engine::Delegate<void(engine::Transform*, float)> onCrash([&](engine::Transform* t, float) {
        if (burstX > 1e8f) burstX = t->position().x;
    });
    SpiderScr::Crash += onCrash;
    engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    const engine::Vector3 at = cam->WorldToScreenPoint(spider->transform()->position());
    engine::Input::FeedMousePosition({at.x, at.y});
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    StepSeconds(2);
    SpiderScr::Crash -= onCrash;
    ASSERT_LT(burstX, 1e8f) << "the tapped spider never burst";
    const float halfWidth = cam->orthographicSize() * cam->aspect();
    EXPECT_LT(std::abs(burstX - cam->transform()->position().x), halfWidth) << "it burst out of view";
    EXPECT_FALSE(logged("coll.tag = Spider")) << "it burst on the hero, not before him";
}

INSTANTIATE_TEST_SUITE_P(Levels, CityContactsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& p) { return std::string(p.param.scene); });

} // namespace
