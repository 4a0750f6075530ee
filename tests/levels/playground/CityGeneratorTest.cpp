// The family generators' core on the fixed clock: the rhythms of the four lifecycle kinds, the hero's stops
// and goes, the end of the run, the analytics lines, the roar interval and the 3D obstacles' placement.
#include "levels/playground/CityGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineFixture.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/localization/InitLocalization.h"
#include "game/data/PoolManager.h"
#include "levels/playground/HazardEvents.h"
#include "levels/playground/ObsticleHazard.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/Playground_sity_clesh.h"
#include "levels/playground/Playground_sity_slime.h"
#include "levels/playground/UIController.h"
#include "levels/scenery/ParalaxBackground.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using F = CityGenerator::Family;

/// A family member that records the time of each tick.
class TickGen : public CityGenerator {
public:
    // AddComponent passes no arguments, so the family comes from the static below. It is read at
    // construction, so changing it later does not affect generators that already exist.
    TickGen() : CityGenerator(family) {}
    void Tick() { ticks.push_back(static_cast<double>(engine::Time::time())); }
    void Lamp() { lamps.push_back(static_cast<double>(engine::Time::time())); }
    std::vector<double> ticks, lamps;
    inline static F family = F::Brown;
};

/// An egg that records where it was told to appear.
class FakeEgg : public ObsticleHazard {
public:
    Kind kind() const override { return Kind::Egg; }
    void Appear(engine::Transform* parent, engine::Vector3 pos) override {
        appearedUnder = parent;
        appearedAt = pos;
        ++appeared;
    }
    // These are static because the egg that appears is a copy to which the test holds no pointer.
    inline static engine::Transform* appearedUnder = nullptr;
    inline static engine::Vector3 appearedAt;
    inline static int appeared = 0;
};

class CityGeneratorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android); // analytics go out on mobile platforms only
        RestartWith(sourceAssets());
        // The generator's repeating calls find their method by name. Registering Tick and Lamp
        // under those names makes the recorders run where a real generator would create objects.
        engine::TypeRegistry::Component<TickGen>("TickGen")
            .Base<CityGenerator>()
            .Method("GenerateLet", &TickGen::Tick)
            .Method("GenerateLampPosts", &TickGen::Lamp);
        KWB::AnalyticsManager::AddOnLogEvent(
            [this](const std::string& n, const KWB::AnalyticsManager::Fields* f) {
                // Each event is stored as its name, a bar and its fields as text, the form that
                // `sent` searches.
                events.push_back(n + "|" + KWB::AnalyticsManager::ConvertFieldsToString(f));
            });
    }
    TickGen* Make(F f) {
        // The family must be set before the component is added, because the constructor reads it.
        TickGen::family = f;
        return GameObject::Create("Generator")->AddComponent<TickGen>();
    }
    // Turns a point on the clock into a duration to step. Times in the tests are therefore
    // absolute and have to increase.
    void RunTo(double t) { StepSeconds(t - static_cast<double>(engine::Time::time())); }
    static void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want) {
        // A fatal assertion leaves only this helper, which is enough to keep the loop from reading
        // past the end of `got`.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 0.05) << "tick " << i;
    }
    bool sent(const std::string& level, const std::string& message) const {
        for (const auto& e : events)
            if (e.rfind(level + "|", 0) == 0 && e.find(message) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> events;
};

TEST_F(CityGeneratorTest, PausingTicksStopAndRestartWithAFreshFirstDelay) {
    TickGen* g = Make(F::Brown);
    RunTo(14);
    PersonageHero::Stop();
    RunTo(20);
    PersonageHero::Go();
    RunTo(29);
    // Ticks come at 3 s and then every 5 s. The Stop at 14 drops the one due at 18, and the Go at
    // 20 starts over with the 3 s delay, giving 23 and 28.
    ExpectTimes(g->ticks, {3, 8, 13, 23, 28});
    EXPECT_TRUE(g->mooved);
}

TEST_F(CityGeneratorTest, PausingGoBeforeTheThreeSecondCallIsNotHeard) {
    TickGen* g = Make(F::Slug);
    RunTo(1);
    // The hero stops before the 3 s call, so the first tick never comes.
    PersonageHero::Stop();
    RunTo(2);
    PersonageHero::Go(); // not heard yet: stays paused
    RunTo(4);
    EXPECT_TRUE(g->ticks.empty());
    PersonageHero::Go();
    PersonageHero::Go(); // a landing jump: restarts once
    RunTo(13);
    // Counted from the Go at 4 s, the first tick is at 4 + 3 = 7 and the next at 12. A double
    // restart would show as extra ticks.
    ExpectTimes(g->ticks, {7, 12});
}

TEST_F(CityGeneratorTest, SteadyRunsFromTheThreeSecondCallWhateverTheHeroDoes) {
    TickGen* g = Make(F::Flower);
    RunTo(5);
    PersonageHero::Stop();
    RunTo(9);
    PersonageHero::Go();
    RunTo(14);
    // The Stop at 5 and the Go at 9 leave no trace: the ticks keep their 5 s spacing from the
    // first one.
    ExpectTimes(g->ticks, {3, 8, 13});
}

TEST_F(CityGeneratorTest, RestartingTwoGoesAtOnceRestartTheRhythmOnce) {
    TickGen* g = Make(F::Cloud);
    RunTo(9);
    PersonageHero::Stop();
    RunTo(10);
    PersonageHero::Go();
    PersonageHero::Go();
    RunTo(18);
    // This kind restarts 2.5 s after a Go, not 3 s: 10 + 2.5 = 12.5, then 17.5. The old tick due
    // at 13 must be gone, and the second Go must not add a rhythm of its own.
    ExpectTimes(g->ticks, {3, 8, 12.5, 17.5});
}

TEST_F(CityGeneratorTest, LampPostsTickBothRhythmsFromTheThreeSecondCall) {
    TickGen* g = Make(F::Slime);
    RunTo(5);
    PersonageHero::Stop(); // not heard
    RunTo(24);
    ExpectTimes(g->ticks, {3, 8, 13, 18, 23});
    // Both rhythms begin together at 3 s, the usual one every 5 s and the lamp posts every 10 s,
    // so they meet on every second tick.
    ExpectTimes(g->lamps, {3, 13, 23});
}

TEST_F(CityGeneratorTest, BossTimeEndsGenerationForGoodAndStillLetsTheLevelBeLeft) {
    TickGen* pausing = Make(F::Orange);
    // The two generators keep different families although they share the static, since each took
    // its value when it was made.
    TickGen* cloud = Make(F::Cloud);
    RunTo(4);
    PersonageHero::Go(); // the cloud schedules a restart at 6.5 s
    PersonageHero::Stop();
    RunTo(5);
    // The end comes at 5 s, between the cloud's Go and its pending restart at 6.5 s, so that
    // restart has to be cancelled too.
    PlaygroundController::BossTime();
    // A Go after the end must not wake either generator. Each is left with its single tick from 3
    // s.
    PersonageHero::Go(); // the hero settling after the end
    RunTo(20);
    ExpectTimes(pausing->ticks, {3});
    ExpectTimes(cloud->ticks, {3});
    EXPECT_TRUE(sent("Playground_Orange", "Finish level"));
    EXPECT_FALSE(pausing->IsInvoking());
    // Leaving must still be reported after the finish, when no timed call is left.
    pausing->ExitLevel();
    EXPECT_TRUE(sent("Playground_Orange", "Left level"));
}

TEST_F(CityGeneratorTest, EachMemberStartsUnderItsOwnLevelName) {
    const std::pair<F, const char*> rows[] = {
        {F::Brown, "Playground_Brown"},   {F::Clesh, "Playground_Clesh"},   {F::Cloud, "Playground_Cloud"},
        {F::Flower, "Playground_Flower"}, {F::Orange, "Playground_Orange"}, {F::Osa, "Playground_Osa"},
        {F::Slime, "Playground_Slime"},   {F::Slug, "Playground_Slug"}};
    for (auto [f, name] : rows) {
        Make(f);
        // Creating the generator sends nothing yet. The line goes out during the Step that
        // follows.
        EXPECT_FALSE(sent(name, "Start level")) << name; // on its first frame
        Step();
        EXPECT_TRUE(sent(name, "Start level")) << name;
    }
}

TEST_F(CityGeneratorTest, RoarIntervalIsAThirdOfTheLevelInWholeSecondsAndAtLeastOne) {
    // The division drops the fraction: 44 / 3 gives 14 and 10 / 3 gives 3. For 2 and 0 it would
    // give 0, so the result is raised to 1 to keep a usable repeat time.
    const std::pair<int, float> cases[] = {{45, 15}, {10, 3}, {44, 14}, {2, 1}, {0, 1}};
    for (auto [level, interval] : cases)
        EXPECT_EQ(CityGenerator::RoarInterval(level), interval) << level;
}

TEST_F(CityGeneratorTest, TheRoarComesTwoOrThreeSecondsAfterTheCallThenEveryThirdOfTheLevelUntilItsEnd) {
    KWB::Localization::InitLocalization::Init(); // sounds by name
    struct Case {
        int level;
        double until;
        int roars;
        double interval;
    };
    // At 45 s the roars fall at 5 or 6, then 20 or 21 and 35 or 36; the next would be past the
    // end. At 10 s they fall at 5 or 6 and 8 or 9. Both cases run on 10 s past the level's end to
    // catch an extra one.
    for (const Case& c : {Case{45, 55, 3, 15}, Case{10, 20, 2, 3}}) {
        auto* p = GameObject::Create("Controller")->AddComponent<PlaygroundController>();
        p->ParalaxBack = GameObject::Create("Backdrop")->AddComponent<ParalaxBackground>();
        p->UIManager = GameObject::Create("Display")->AddComponent<UIController>();
        // The level length is set before the first frame, in time for the generator to work out
        // its interval from it.
        p->timeforlevel = c.level;
        const double start = static_cast<double>(engine::Time::time());
        TickGen* g = Make(F::Flower);
        std::vector<double> roars;
        bool was = false;
        while (static_cast<double>(engine::Time::time()) - start < c.until) {
            Step();
            const bool now = KWB::Audio::AudioControllerBase::IsSoundPlaying("big monster2");
            // A sound plays over many frames, so only the change from silent to playing counts as
            // a roar.
            if (now && !was) roars.push_back(static_cast<double>(engine::Time::time()) - start);
            was = now;
        }
        ASSERT_EQ(static_cast<int>(roars.size()), c.roars) << c.level;
        // The first roar is the 3 s call plus a random 2 or 3 s, so only these two times are
        // possible.
        EXPECT_TRUE(std::abs(roars[0] - 5) < 0.05 || std::abs(roars[0] - 6) < 0.05) << roars[0];
        for (std::size_t i = 1; i < roars.size(); ++i)
            EXPECT_NEAR(roars[i] - roars[i - 1], c.interval, 0.05) << c.level;
        // The generator and the controller are switched off so that they do not run on into the
        // next case.
        g->gameObject()->SetActive(false);
        p->gameObject()->SetActive(false);
    }
}

TEST_F(CityGeneratorTest, AStreetObstacleComesFromItsPoolUnderTheParentAtTheRowsDepth) {
    GameObject* tpl = GameObject::Create("crate");
    tpl->AddComponent<PoolObject>();
    tpl->SetActive(false);
    std::vector<PoolManager::PoolPart> parts(1);
    parts[0].name = "crate";
    parts[0].prefab = tpl->GetComponent<PoolObject>();
    parts[0].count = 1;
    PoolManager::Initialize(parts);

    GameObject* street = GameObject::Create("Street");
    street->transform()->position({10, 0, 0});
    GameObject* point = GameObject::Create("Point");
    point->transform()->position({4, -2, 7});
    TickGen* g = Make(F::Osa);
    g->parent = street->transform();
    g->box_3D_pos = point->transform();
    // With one name in the list, a random choice can only give the crate.
    g->obstacles_3D = {"crate"};
    g->GenerateBox3D();
    GameObject* box = g->current3DBox.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), street->transform());
    // The parent stands at x = 10, so the point's world x of 4 becomes 4 - 10 = -6 locally.
    EXPECT_NEAR(box->transform()->localPosition().x, -6, 1e-4);
    EXPECT_NEAR(box->transform()->localPosition().y, -2, 1e-4);
    // The depth does not come from the point, whose z is 7. It is the row's own value of -4.
    EXPECT_NEAR(box->transform()->localPosition().z, -4, 1e-4);
}

TEST_F(CityGeneratorTest, AtMostOneSlimedLampPostIsOutAndItsReturnAllowsTheNext) {
    std::vector<PoolManager::PoolPart> parts;
    for (const char* name : {"LampPostSlime", "LampPostFree"}) {
        GameObject* t = GameObject::Create(name);
        t->SetActive(false);
        PoolManager::PoolPart part;
        part.name = name;
        part.prefab = t->AddComponent<PoolObject>();
        part.count = 1;
        parts.push_back(part);
    }
    PoolManager::Initialize(parts);
    auto* g = GameObject::Create("Slime")->AddComponent<Playground_sity_slime>();
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->position({9, -3, 0});
    g->posLamp = lamp->transform();
    int hidden = 0;
    Playground_sity_slime::HideSlime += [&hidden] { ++hidden; };
    int slimed = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 30; ++i) {
            // The pointer is cleared before each draw, so that a post left from an earlier draw is
            // not counted again.
            g->lampPostSlime = nullptr;
            g->GenerateLampPosts();
            if (g->lampPostSlime) ++slimed;
        }
        // The count carries over between rounds: 1 after the first and 2 after the second, even
        // though each round makes 30 draws.
        EXPECT_EQ(slimed, round + 1); // one in 30 even draws, none more while it is out
        EXPECT_FALSE(g->canCreateLampPost);
        // This event is the only thing that opens the way again. Without it the second round would
        // add no slimed post.
        LampPostSlime::CanCreateLampPost(); // the post is cleaned or back in its pool
        EXPECT_TRUE(g->canCreateLampPost);
    }
    // HideSlime is raised once for each slimed post, not once for each draw.
    EXPECT_EQ(hidden, 2);
    EXPECT_NEAR(g->lampPostFree->transform()->position().x, 9, 1e-4);
}

TEST_F(CityGeneratorTest, AnEggIsANewCopyToldToAppearUnderTheParentAtItsPoint) {
    engine::TypeRegistry::Component<FakeEgg>("FakeEgg").Base<engine::Behaviour>();
    GameObject* tpl = GameObject::Create("Egg");
    // The template is inactive and is never told to appear itself; only its copies are.
    tpl->SetActive(false);
    tpl->AddComponent<FakeEgg>();
    GameObject* street = GameObject::Create("Street");
    GameObject* at = GameObject::Create("EggPos");
    at->transform()->position({7, -2, 0});
    auto* g = GameObject::Create("Clesh")->AddComponent<Playground_sity_clesh>();
    g->EggTemplate = tpl;
    g->eggPos = at->transform();
    g->parent = street->transform();
    // The counter is static and would keep its value from an earlier run in the same process.
    FakeEgg::appeared = 0;
    g->GenerateCleshEgg();
    // A second call right after the first must make another egg, as nothing limits the number that
    // are out.
    g->GenerateCleshEgg();
    EXPECT_EQ(FakeEgg::appeared, 2);
    EXPECT_EQ(FakeEgg::appearedUnder, street->transform());
    EXPECT_NEAR(FakeEgg::appearedAt.x, 7, 1e-4);
}

} // namespace
