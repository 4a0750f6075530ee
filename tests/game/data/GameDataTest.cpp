// The game data: copying lookups over the figure tables, the hub's threat cycle and the far-hit sparks.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"
#include "game/ObsticleHooks.h"
#include "game/data/GD.h"
#include "game/flow/C_Game_Controller.h"

#include <vector>

namespace {

using engine::GameObject;

// Supplies named objects to act as templates and a fresh data component on its own object.
class GameDataTest : public engine::testing::EngineFixture {
protected:
    static engine::Ref<GameObject> Figure(const char* name) { return GameObject::Create(name); }
    GD* MakeData() { return GameObject::Create("GD")->AddComponent<GD>(); }
};

TEST_F(GameDataTest, LookupsCopyTheFirstMatchingTemplate) {
    GD* gd = MakeData();
    EXPECT_EQ(GD::Instance(), gd);
    // Two entries share the iron key, so the lookup's choice between duplicates shows in the name
    // of the copy.
    gd->AllHeroes = {{GD::Powers::bat, Figure("Bat")},
                     {GD::Powers::iron, Figure("IronA")},
                     {GD::Powers::iron, Figure("IronB")}};
    gd->AllUIHeroes = {{GD::Powers::hulk, Figure("WinHulk")}};
    // Longer than the hero tables: searched to its own end.
    gd->AllPersonages = {{GD::Animal::giraf, Figure("Giraf")},
                         {GD::Animal::racoon, Figure("Racoon")},
                         {GD::Animal::racoon, Figure("Racoon2")},
                         {GD::Animal::gorvo, Figure("Gorvo")}};
    // Two lookups of the same key must give two separate objects, since a caller may change or
    // destroy its copy without touching the template or another caller's figure.
    GameObject* a = gd->GetHero(GD::Powers::iron);
    GameObject* b = gd->GetHero(GD::Powers::iron);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "IronA(Clone)");
    EXPECT_EQ(gd->GetWinHero(GD::Powers::hulk)->name(), "WinHulk(Clone)");
    // The bat is in the hero table but not in the table for the win screen, and the lookup does
    // not fall back from one to the other.
    EXPECT_EQ(gd->GetWinHero(GD::Powers::bat), nullptr);
    EXPECT_EQ(gd->GetFamily(GD::Animal::gorvo)->name(), "Gorvo(Clone)");
    EXPECT_EQ(gd->GetFamily(GD::Animal::racoon)->name(), "Racoon(Clone)");
    EXPECT_EQ(gd->GetHero(GD::Powers::super), nullptr);

    GD* empty = MakeData();
    EXPECT_EQ(GD::Instance(), empty); // the last to wake takes the field over
    // With empty tables each enum value must answer null.
    for (auto p : engine::EnumValues<GD::Powers>()) {
        EXPECT_EQ(empty->GetHero(p), nullptr);
        EXPECT_EQ(empty->GetWinHero(p), nullptr);
    }
    for (auto f : engine::EnumValues<GD::Animal>())
        EXPECT_EQ(empty->GetFamily(f), nullptr);
}

// A call hands out the threat at the current index and moves the index on, with 6 followed by 0.
// Nine calls in a new game therefore begin with 6, run through 0 to 6 and end with 0.
TEST_F(GameDataTest, ThreatCycleFromANewGame) {
    // The controller is created and given a frame first, because the data object reads and
    // advances the index kept there.
    auto* game = GameObject::Create("State")->AddComponent<C_Game_Controller>();
    Step();
    GD* gd = MakeData();
    std::vector<int> threats, bosses;
    for (int i = 0; i < 9; ++i) {
        threats.push_back(static_cast<int>(gd->GetNewMessage()));
        bosses.push_back(static_cast<int>(game->currentBoss));
    }
    EXPECT_EQ(threats, (std::vector<int>{6, 0, 1, 2, 3, 4, 5, 6, 0}));
    // Each message also stores its threat as the current boss.
    EXPECT_EQ(bosses, threats);
    // The last call gave 0, so the index already stands at the next threat, 1.
    EXPECT_EQ(game->IndexBoss(), 1);
    game->indexBoss = 5;
    EXPECT_EQ(gd->GetNewMessage(), GD::Threat::slime);
    EXPECT_EQ(game->IndexBoss(), 6);
}

TEST_F(GameDataTest, SparksFollowTheFarHitOnlyWhileEnabled) {
    GD* gd = MakeData();
    GameObject* s1 = GameObject::Create("Spark1");
    GameObject* s2 = GameObject::Create("Spark2");
    auto* p1 = s1->AddComponent<engine::ParticleSystem>();
    auto* p2 = s2->AddComponent<engine::ParticleSystem>();
    // Both effects are stopped first, so that finding them playing later proves the hit started
    // them.
    p1->Stop();
    p2->Stop();
    gd->Spark1 = p1;
    gd->Spark2 = p2;
    gd->Spark1transform = s1->transform();
    gd->Spark2transform = s2->transform();
    const engine::Vector3 hit(3, -1, 0);
    ObsticleHooks::AskFarHit.Raise(hit);
    EXPECT_EQ(s1->transform()->position(), hit);
    EXPECT_EQ(s2->transform()->position(), hit);
    EXPECT_TRUE(p1->isPlaying());
    EXPECT_TRUE(p2->isPlaying());

    // Enabling subscribes to the hook and disabling unsubscribes. Repeating the pair must leave
    // one subscription, or a single hit would be handled several times.
    for (int i = 0; i < 2; ++i) {
        gd->enabled(false);
        gd->enabled(true);
    }
    EXPECT_EQ(ObsticleHooks::AskFarHit.count(), 1u);
    gd->enabled(false);
    EXPECT_TRUE(ObsticleHooks::AskFarHit.empty());
    p1->StopAndClear();
    p2->StopAndClear();
    // Nobody listens now, so the sparks keep the position of the earlier hit and stay stopped.
    ObsticleHooks::AskFarHit.Raise(engine::Vector3(9, 9, 0));
    EXPECT_EQ(s1->transform()->position(), hit);
    EXPECT_FALSE(p1->isPlaying());
    EXPECT_FALSE(p2->isPlaying());

    // Without the second transform the effects play where they stand.
    gd->enabled(true);
    // Moving needs both transforms: with one missing, the first spark is not moved either, though
    // its effect still plays. The missing second effect is skipped.
    gd->Spark2transform.reset();
    gd->Spark2.reset();
    ObsticleHooks::AskFarHit.Raise(engine::Vector3(7, 7, 0));
    EXPECT_EQ(s1->transform()->position(), hit);
    EXPECT_TRUE(p1->isPlaying());
    EXPECT_FALSE(p2->isPlaying());
}

} // namespace
