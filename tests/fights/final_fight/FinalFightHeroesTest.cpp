// The fighting heroes of "AllFight": each card's figure shoots only its kind down its lane, a knocked-down
// hero pauses its slot and clears the lane until it stands, a hero whose lane holds something else goes back
// to the row after its return timer, and a knocked-down hero still follows its card and the end.
#include "FinalFightFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "fights/boss_fight/CostumeHeroes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace final_fight_test {
namespace {

class FinalFightHeroesTest : public engine::testing::EngineFixture {
protected:
    /// The scene without its waves: the test sends the small monsters itself.
    void Load() {
        engine::SceneManager::LoadScene("AllFight");
        Step(3);
        fight = engine::Object::FindObjectOfType<AllFightController>();
        ASSERT_NE(fight, nullptr);
        fight->CancelInvoke("SetMainBossGame");
        for (int k = 0; k < 5; ++k) {
            cards[k] = fight->colours[k]->GetComponent<ColourController>();
            drags[k] = fight->colours[k]->GetComponent<DragablePersAllFight>();
        }
        for (int i = 0; i < 3; ++i)
            slots[i] = fight->heroPoses[i]->GetComponent<DropPesonResiverAllFight>();
    }
    /// Drags card `k` onto slot `i`, as the toolkit sends it: the drop before the end of the drag.
    void Drag(int k, int i) {
        engine::PointerEventData e;
        drags[k]->OnBeginDrag(e);
        slots[i]->OnDrop(e);
        drags[k]->OnEndDrag(e);
        Step();
    }
    AHeroFight* hero(int k) const {
        return cards[k]->lurra ? cards[k]->lurra->GetComponent<AHeroFight>() : nullptr;
    }
    /// A small monster of kind `k` at the start of lane `i`, `ahead` units nearer the slot.
    engine::Ref<GameObject> Send(int k, int i, float ahead = 0) {
        Vector3 p = fight->poses[i]->transform()->position();
        p.x -= ahead;
        GameObject* m =
            engine::Object::Instantiate(fight->bosses[k].get(), p, engine::Quaternion::identity());
        m->SetActive(true);
        return engine::Ref<GameObject>(m);
    }
    /// Steps until `done` or `seconds` have passed; whether it was done.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 64) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool inRow(int k) const {
        return cards[k]->transform()->parent() != slots[0]->transform() &&
               cards[k]->transform()->parent() != slots[1]->transform() &&
               cards[k]->transform()->parent() != slots[2]->transform();
    }

    AllFightController* fight = nullptr;
    std::array<ColourController*, 5> cards{};
    std::array<DragablePersAllFight*, 5> drags{};
    std::array<DropPesonResiverAllFight*, 3> slots{};
};

TEST_F(FinalFightHeroesTest, EachHeroKillsItsOwnKindDownItsLane) {
    Load();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(kTags[k]);
        const int lane = k % 3;
        Drag(k, lane);
        ASSERT_NE(hero(k), nullptr);
        EXPECT_EQ(hero(k)->IDpos, lane);
        Counter<> deaths(AAllFightBossController::BossDeath);
        Counter<> falls(AHeroFight::HeroFall);
        const float before = fight->Health->fillAmount();
        engine::Ref<GameObject> monster = Send(k, lane);
        EXPECT_TRUE(StepUntil([&] { return !monster.alive(); }, 6));
        EXPECT_EQ(deaths.n, 1);
        EXPECT_EQ(falls.n, 0);
        EXPECT_NEAR(fight->Health->fillAmount(), before + 0.02f, 1e-5);
        EXPECT_TRUE(cards[k]->startHit);
        // The card goes back for the next kind.
        hero(k)->ReturnParentInPosition();
        Step();
        EXPECT_TRUE(inRow(k));
        EXPECT_FALSE(cards[k]->lurra.isSet() && cards[k]->lurra.alive());
    }
}

TEST_F(FinalFightHeroesTest, TheAutomaticHitsComeAtMostEveryFifthOfASecond) {
    Load();
    Drag(0, 0);
    AHeroFight* bat = hero(0);
    ASSERT_NE(bat, nullptr);
    engine::Ref<GameObject> lava = Send(0, 0);
    std::vector<float> hits;
    for (int i = 0; i < 64 && lava.alive(); ++i) {
        Step();
        if (hits.empty() || bat->lastTime != hits.back()) hits.push_back(bat->lastTime);
    }
    ASSERT_GE(hits.size(), 4u);
    for (std::size_t i = 2; i < hits.size(); ++i)
        EXPECT_NEAR(hits[i] - hits[i - 1], 0.2f, 0.011f);
}

TEST_F(FinalFightHeroesTest, AnotherKindKnocksTheHeroDownAndItsSlotRestsUntilItStands) {
    Load();
    Drag(0, 2); // the bat hero fights "Lava"
    AHeroFight* bat = hero(0);
    ASSERT_NE(bat, nullptr);
    Counter<> falls(AHeroFight::HeroFall);
    Counter<int> gone(AAllFightBossController::ShootInBoss);
    Counter<> deaths(AAllFightBossController::BossDeath);
    engine::Ref<GameObject> slime = Send(2, 2, 21);
    ASSERT_TRUE(StepUntil([&] { return falls.n > 0; }, 6));
    EXPECT_FALSE(slime.alive());
    EXPECT_TRUE(bat->destroyAll);
    EXPECT_EQ(fight->pausePoses.count(2), 1u);
    EXPECT_FALSE(drags[0]->candrug);
    EXPECT_NEAR(fight->Health->fillAmount(), 0.2f, 1e-5);

    // While it sits, its ray clears the lane, whatever the kind, without a kill.
    const int goneBefore = gone.n;
    engine::Ref<GameObject> lava = Send(0, 2);
    Step(2);
    EXPECT_FALSE(lava.alive());
    EXPECT_EQ(gone.n, goneBefore + 1);
    EXPECT_EQ(deaths.n, 0);

    ASSERT_TRUE(StepUntil([&] { return !bat->destroyAll; }, 3));
    EXPECT_EQ(fight->pausePoses.count(2), 0u);
    EXPECT_TRUE(drags[0]->candrug);
    // Standing again, it fights its own kind.
    engine::Ref<GameObject> next = Send(0, 2);
    EXPECT_TRUE(StepUntil([&] { return !next.alive(); }, 6));
    EXPECT_EQ(deaths.n, 1);
}

TEST_F(FinalFightHeroesTest, AHeroWhoseLaneHoldsAnotherKindGoesBackAfterItsReturnTimer) {
    struct Case {
        int kind;
        int frames;
    };
    for (const Case c : {Case{0, 50}, Case{2, 70}}) {
        SCOPED_TRACE(kTags[c.kind]);
        Load();
        Drag(c.kind, 1);
        AHeroFight* h = hero(c.kind);
        ASSERT_NE(h, nullptr);
        // It has had a target of its own: a monster of its kind, killed.
        engine::Ref<GameObject> own = Send(c.kind, 1);
        ASSERT_TRUE(StepUntil([&] { return !own.alive(); }, 6));
        ASSERT_TRUE(cards[c.kind]->startHit);
        StepSeconds(2.5); // the shots still flying die out
        Send((c.kind + 1) % 5, 1);
        ASSERT_TRUE(StepUntil([&] { return h->startTimer; }, 1));
        Step(c.frames - 2);
        EXPECT_FALSE(inRow(c.kind));
        Step(4);
        EXPECT_TRUE(inRow(c.kind));
        EXPECT_FALSE(cards[c.kind]->startHit);
        EXPECT_TRUE(cards[c.kind]->isFirstDrag);
    }
}

TEST_F(FinalFightHeroesTest, AKnockedDownHeroFollowsASwapAndGoesBackAtTheEnd) {
    Load();
    Drag(0, 0);
    Drag(2, 1);
    AHeroFight* bat = hero(0);
    AHeroFight* hulk = hero(2);
    ASSERT_TRUE(bat && hulk);
    bat->OnBossWin();
    ASSERT_EQ(fight->pausePoses.count(0), 1u);
    // The hulk's card is dragged onto the sitting bat hero: the two swap slots.
    Drag(2, 0);
    EXPECT_EQ(cards[0]->transform()->parent(), slots[1]->transform());
    EXPECT_EQ(bat->IDpos, 1);
    EXPECT_EQ(hulk->IDpos, 0);
    // It stands up in its new slot and resumes the one it paused.
    ASSERT_TRUE(StepUntil([&] { return !bat->destroyAll; }, 3));
    EXPECT_TRUE(fight->pausePoses.empty());
    // Down again, it pauses the slot it stands in now.
    bat->OnBossWin();
    EXPECT_EQ(fight->pausePoses.count(1), 1u);
    EXPECT_EQ(fight->pausePoses.count(0), 0u);
    // The end sends every hero back, the knocked-down one too.
    AllFightController::ReturnHero.Raise();
    Step();
    EXPECT_TRUE(inRow(0));
    EXPECT_TRUE(inRow(2));
}

TEST_F(FinalFightHeroesTest, TheFinalFightsFlagWithoutItsControllerIsLoggedAndIgnored) {
    Load();
    Drag(0, 1);
    AHeroFight* bat = hero(0);
    ASSERT_NE(bat, nullptr);
    engine::Object::DestroyImmediate(fight->gameObject());
    auto* game = C_Game_Controller::Instance();
    ASSERT_NE(game, nullptr);
    game->isAllFight = true;
    Counter<> falls(AHeroFight::HeroFall);
    bat->OnBossWin();
    EXPECT_EQ(falls.n, 1);
    EXPECT_FALSE(bat->destroyAll);
    EXPECT_TRUE(drags[0]->candrug);
    EXPECT_TRUE(logged("without its controller"));
    Step(100);
    EXPECT_FALSE(inRow(0));
}

} // namespace
} // namespace final_fight_test
