// The meteor levels played through the real scene up to their time end: the meteors still falling when the
// time is up burst in the air with it, and none lands on the street under the result panel.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "levels/playground/Krater.h"
#include "levels/playground/MeteorGenerator.h"
#include "levels/playground/Metor.h"
#include "levels/playground/PlaygroundController.h"

#include <string>

namespace {

class CityTimeEndTest : public engine::testing::EngineFixture,
                        public ::testing::WithParamInterface<const char*> {
protected:
    /// The meteors in the scene that have not crashed.
    static int Falling() {
        int n = 0;
        for (Metor* m : engine::Object::FindObjectsOfType<Metor>())
            if (m->gameObject()->activeInHierarchy() && !m->isCrashed) ++n;
        return n;
    }
};

TEST_P(CityTimeEndTest, MeteorsInTheAirBurstAtTheTimeEnd) {
    engine::Random::InitState(1);
    engine::SceneManager::LoadScene(GetParam());
    StepSeconds(4);
    auto* level = PlaygroundController::Instance();
    auto* generator = engine::Object::FindObjectOfType<MeteorGenerator>();
    ASSERT_TRUE(level && generator);
    int crashes = 0;
    engine::Delegate<void(engine::Transform*, float, bool)> count(
        [&](engine::Transform*, float, bool) { ++crashes; });
    Metor::Crash += count;
    bool ended = false;
    engine::Delegate<void()> onEnd([&] { ended = true; });
    PlaygroundController::BossTime += onEnd;

    // A tenth of a second before the end, a big meteor leaves the sky.
    level->timercurrent = static_cast<float>(level->timeforlevel) - 0.1f;
    generator->randomValue = 3;
    generator->SpawnMeteor();
    Step();
    const int inTheAir = Falling();
    ASSERT_GE(inTheAir, 1);
    const int before = crashes;
    for (int i = 0; i < 64 && !ended; ++i)
        Step();
    ASSERT_TRUE(ended) << "no time end";
    EXPECT_EQ(Falling(), 0) << "meteors fall on under the result panel";
    EXPECT_EQ(crashes - before, inTheAir) << "each meteor in the air bursts once";
    const auto craters = engine::Object::FindObjectsOfType<Krater>().size();
    StepSeconds(3);
    EXPECT_LE(engine::Object::FindObjectsOfType<Krater>().size(), craters)
        << "a crater appeared after the end";
    EXPECT_EQ(crashes - before, inTheAir) << "a meteor crashed after the end";
    Metor::Crash -= count;
    PlaygroundController::BossTime -= onEnd;
}

INSTANTIATE_TEST_SUITE_P(Levels, CityTimeEndTest,
                         ::testing::Values("PlayGround_Meteor", "PlayGround_Stone", "PlayGround_Robot"),
                         [](const auto& p) { return std::string(p.param); });

} // namespace
