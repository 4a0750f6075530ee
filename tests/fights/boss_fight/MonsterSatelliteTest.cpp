// The cloud monster's small cloud and lightning, the flower monster's vines, the spider monster's web, and
// the family's guards: two streams out at once, and a missing pool, template or web.
#include "MonsterFamilyFixture.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "fights/boss_fight/ABullet_fight.h"

#include <gtest/gtest.h>

namespace fights_test {
namespace {

class MonsterSatelliteTest : public MonsterFamilyFixture {
protected:
    CloudMonster_fight_controller* MakeCloud() {
        auto* c = static_cast<CloudMonster_fight_controller*>(Make(Bosses::CloudMonster));
        c->indexStream = 100; // every roll a stream
        return c;
    }
    /// Rolls a stream: the small cloud comes and its lightning strikes 5 s later.
    void Lightning(CloudMonster_fight_controller* c) {
        // A fatal assertion needs a function returning void, and it leaves only this helper: the
        // calling test goes on after a failure.
        c->GoBullet();
        StepSeconds(5.05);
        ASSERT_TRUE(Fight_Controller::isStreamActive);
    }
    /// Frames until `t` is destroyed (at most `seconds`).
    template <class T> bool GoneWithin(const engine::Ref<T>& t, double seconds) {
        // Counts each Step as 1/64 s. The Ref turns false as soon as its object is destroyed,
        // which ends the loop early.
        for (double s = 0; s < seconds && t; s += 1.0 / 64)
            Step();
        return !t;
    }
    /// A fresh engine for the next case of a table.
    void Restart() {
        // The part list is emptied because the next `Make` adds every pool again, and the log
        // because `countLogged` would otherwise include the previous case. The closing SetUp
        // leaves an engine for the TearDown that GoogleTest runs after the test.
        TearDown();
        m_parts.clear();
        clearLog();
        SetUp();
    }
    static std::vector<C_StripMove*> Vines() {
        std::vector<C_StripMove*> out;
        // The flower's own `strip` is a template that stays inactive, so the filter leaves only
        // vines that are crawling.
        for (auto* v : engine::Object::FindObjectsOfType<C_StripMove>())
            if (v->gameObject()->activeInHierarchy()) out.push_back(v);
        return out;
    }
};

TEST_F(MonsterSatelliteTest, TheSmallCloudFliesInStrikesForThreeSecondsAndLeaves) {
    auto* c = MakeCloud();
    Counter go(ABossFight::StreamGo), stop(ABossFight::StreamStop);
    c->GoBullet();
    ASSERT_TRUE(c->cloudSmall);
    EXPECT_EQ(current(), "reaction");
    EXPECT_FALSE(c->canCreateBullet);
    EXPECT_FALSE(c->canCreateCloudSmall);
    // The strike is due 5 s after the roll: nothing at 4.9 s, lightning at 5.05 s, with the small
    // cloud arrived at x -4.
    StepSeconds(4.9);
    EXPECT_EQ(Out("Lighting"), 0);
    StepSeconds(0.15);
    EXPECT_EQ(go.n, 1);
    EXPECT_EQ(Out("Lighting"), 1);
    EXPECT_NEAR(c->cloudSmall->transform()->position().x, -4, 1e-3f);
    // At about 8 s the lightning ends and attacks are free again, but the small cloud is still
    // leaving. The two flags are separate for that reason: one holds back attacks, the other a
    // second cloud.
    StepSeconds(3);
    EXPECT_EQ(stop.n, 1);
    EXPECT_EQ(Out("Lighting"), 0);
    EXPECT_TRUE(c->canCreateBullet);
    // While the small cloud is out a stream roll throws instead.
    c->GoBullet();
    EXPECT_TRUE(c->bullet);
    EXPECT_FALSE(c->canCreateCloudSmall);
    // A Ref of the test's own follows this very object, whatever the monster's field holds by
    // then.
    engine::Ref<GameObject> leaving = c->cloudSmall;
    EXPECT_TRUE(GoneWithin(leaving, 4.2));
    EXPECT_TRUE(c->canCreateCloudSmall);
}

TEST_F(MonsterSatelliteTest, ASmallCloudTappedDuringItsLightningStopsTheDrainAndANewOneComesLater) {
    auto* c = MakeCloud();
    Lightning(c);
    Counter stop(ABossFight::StreamStop), tapped(C_SmallCloud::ShotInCloud);
    engine::Ref<GameObject> first = c->cloudSmall;
    // Called directly, without a press, so this covers only the cloud's reaction. The counters
    // were made after the lightning began, so the one stop counted is the tap's.
    first->GetComponent<C_SmallCloud>()->DestroyStrike();
    EXPECT_EQ(tapped.n, 1);
    EXPECT_EQ(stop.n, 1);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_EQ(Out("Lighting"), 0);
    EXPECT_TRUE(c->canCreateBullet);
    EXPECT_TRUE(c->canCreateCloudSmall);
    // The small cloud is only gone after the frame, while the flags above had to be free at once.
    Step();
    EXPECT_FALSE(first);
    c->GoBullet();
    EXPECT_TRUE(c->cloudSmall);
    EXPECT_FALSE(c->canCreateCloudSmall);
}

TEST_F(MonsterSatelliteTest, ASmallCloudTappedOnItsWayInBringsNoLightning) {
    auto* c = MakeCloud();
    Counter go(ABossFight::StreamGo);
    c->GoBullet();
    StepSeconds(2);
    c->cloudSmall->GetComponent<C_SmallCloud>()->DestroyStrike();
    // Reaches 6 s after the roll, past the 5 s at which the strike was due, so the tap must have
    // called it off.
    StepSeconds(4);
    EXPECT_EQ(go.n, 0);
    EXPECT_EQ(Out("Lighting"), 0);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_TRUE(c->canCreateBullet);
    EXPECT_TRUE(c->canCreateCloudSmall);
}

TEST_F(MonsterSatelliteTest, APressOnTheSmallCloudLeavesASplashThatGoesBackUnderThePoolTwoSecondsLater) {
    auto* c = MakeCloud();
    // A press goes from the event system through the camera's raycaster to the collider; without
    // both it would never reach the small cloud.
    cam->gameObject()->AddComponent<engine::Physics2DRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Lightning(c);
    Counter tapped(C_SmallCloud::ShotInCloud);
    TapWorld(c->cloudSmall->transform()->position());
    EXPECT_EQ(tapped.n, 1);
    EXPECT_FALSE(c->cloudSmall);
    EXPECT_EQ(Out("Hit_Electric"), 1);
    StepSeconds(2);
    EXPECT_EQ(Out("Hit_Electric"), 0);
    // Takes a splash out again to see where it hangs: under the pools' common parent and not under
    // the small cloud, which is gone.
    GameObject* splash = PoolManager::GetObject("Hit_Electric", {0, 0, 0});
    EXPECT_EQ(splash->transform()->parent(), PoolManager::objectsParent()->transform());
}

TEST_F(MonsterSatelliteTest, TheCloudFightPlaysByTheWeatherOnlyWhenCurrentBossIsTheCloudMonster) {
    for (Bosses current : {Bosses::CloudMonster, Bosses::LavaMonster}) {
        SCOPED_TRACE(engine::EnumName(current));
        auto* c = MakeCloud();
        fight->weather = GameObject::Create("Weather");
        fight->weather->transform()->position({10, 3, 0});
        // Changed after `Make`, so the monster is the cloud in both rounds and only the value the
        // fight looks at differs.
        game->currentBoss = current; // a fight started with --scene has monster 0
        const float bar = fill();
        // In the cloud's fight a hit on the hero takes the weather from 10 to 9 and a hit on the
        // monster brings it to 9.5; the lightning then pulls it below that.
        ABullet_fight::ShotInPlayer.Raise();
        ABossFight::ShotInBoss.Raise();
        Lightning(c);
        StepSeconds(1);
        const float x = fight->weather->transform()->position().x;
        if (current == Bosses::CloudMonster) {
            EXPECT_LT(x, 9.5f); // -1, +0.5, then the lightning's drain
            EXPECT_FLOAT_EQ(fill(), bar);
        } else {
            // With another current boss the same events leave the weather alone and lower the bar
            // instead.
            EXPECT_FLOAT_EQ(x, 10);
            EXPECT_LT(fill(), bar - 0.04f);
        }
        fight->HeroWinBlock();
        Restart();
    }
}

TEST_F(MonsterSatelliteTest, TheCloudFightIsWonOnceTheWeatherReachesThirtyAndTheSmallCloudLeaves) {
    auto* c = MakeCloud();
    fight->weather = GameObject::Create("Weather");
    fight->weather->transform()->position({29.8f, 3, 0});
    c->GoBullet();
    StepSeconds(1);
    Counter won(Fight_Controller::HeroWin);
    // At 0.5 a hit, the first one takes the weather from 29.8 to 30.3 and still brings no win;
    // that comes with the next hit.
    ABossFight::ShotInBoss.Raise();
    EXPECT_EQ(won.n, 0);
    ABossFight::ShotInBoss.Raise();
    EXPECT_EQ(won.n, 1);
    EXPECT_TRUE(c->finishFight);
    engine::Ref<GameObject> leaving = c->cloudSmall;
    // The fight was won while the small cloud was on its way in, so it must leave without having
    // struck.
    EXPECT_TRUE(GoneWithin(leaving, 4.2));
    EXPECT_EQ(Out("Lighting"), 0);
}

TEST_F(MonsterSatelliteTest, AWebThatReachesTheHeroInTheAuraHidesItselfWithoutItsSound) {
    auto* spider = static_cast<SpiderMonster_fight_controller*>(Make(Bosses::SpiderMonster));
    spider->indexStream = 100;
    spider->GoBullet();
    ASSERT_TRUE(spider->web->activeSelf());
    // A static flag that outlives the fixture, hence the reset at the end; left on, it would reach
    // into later tests.
    Fight_Controller::isAuraActive = true;
    Counter webbed(webMoved::ShotInPlayer);
    // Puts the moving part straight on the hero, so the contact does not depend on the web's
    // flight. The event is still raised under the aura; only the sound stays away.
    spider->web->transform()->GetChild(0)->position(fight->Hero->transform()->position());
    Step(3);
    EXPECT_EQ(webbed.n, 1);
    EXPECT_FALSE(spider->web->activeSelf());
    EXPECT_FALSE(KWB::Audio::AudioControllerBase::IsSoundPlaying("pautina 2"));
    Fight_Controller::isAuraActive = false;
}

TEST_F(MonsterSatelliteTest, TwoVinesCrawlAtOnceAndEachEndsPastItsEnd) {
    auto* flower = static_cast<FlowerMonster_fight_controller*>(Make(Bosses::FlowerMonster));
    flower->indexStream = 100;
    Counter tied(C_StripMove::ShotInPlayer), aura(C_StripMove::ShotInAura);
    flower->GoBullet();
    StepSeconds(0.5);
    flower->GoBullet();
    Step();
    ASSERT_EQ(Vines().size(), 2u);
    // Unlike a pooled stream, a vine does not hold back further attacks, which is how two can
    // crawl together.
    EXPECT_TRUE(flower->canCreateBullet);
    // The monster's field knows only the newest vine, so the older one has to reach its end
    // without it.
    EXPECT_EQ(flower->currentStrip->GetComponent<C_StripMove>(), Vines().back());
    EXPECT_FALSE(flower->strip->activeSelf());
    // From x 4 to the end at -20: 4.8 s at 5 units a second.
    StepSeconds(4.1);
    EXPECT_EQ(Vines().size(), 2u);
    StepSeconds(0.3);
    EXPECT_EQ(Vines().size(), 1u);
    StepSeconds(0.6);
    EXPECT_TRUE(Vines().empty());
    EXPECT_EQ(tied.n + aura.n, 0);
    EXPECT_TRUE(KWB::Audio::AudioControllerBase::IsSoundPlaying("vzriv 2"));
}

TEST_F(MonsterSatelliteTest, AnInactiveFlowerSendsNoVineOnItsStreamRoll) {
    auto* flower = static_cast<FlowerMonster_fight_controller*>(Make(Bosses::FlowerMonster));
    flower->indexStream = 100;
    flower->gameObject()->SetActive(false);
    // A direct call reaches an inactive component too, so it is the attack's own path that has to
    // refrain from making a vine.
    flower->GoBullet();
    Step();
    EXPECT_TRUE(Vines().empty());
    EXPECT_FALSE(KWB::Audio::AudioControllerBase::IsSoundPlaying("polzet"));
}

TEST_F(MonsterSatelliteTest, AnInactiveSpiderShowsNoWebOnItsStreamRoll) {
    auto* spider = static_cast<SpiderMonster_fight_controller*>(Make(Bosses::SpiderMonster));
    spider->indexStream = 100;
    spider->gameObject()->SetActive(false);
    // As with the flower, being inactive does not stop the call itself; the web must stay hidden
    // all the same.
    spider->GoBullet();
    Step();
    EXPECT_FALSE(spider->web->activeSelf());
}

TEST_F(MonsterSatelliteTest, AVineRunningIntoTheAuraBreaksAndItsSplashGoesBackTwoSecondsLater) {
    auto* flower = static_cast<FlowerMonster_fight_controller*>(Make(Bosses::FlowerMonster));
    GameObject* shield = GameObject::Create("Aura");
    shield->tag("Aura");
    // The gap between the vine's front at x 3.5 and the aura's edge at 2.25 takes 0.25 s at 5
    // units a second, well inside the 0.6 s allowed.
    shield->transform()->position({2, -2, 0});
    shield->AddComponent<engine::BoxCollider2D>()->size({0.5f, 0.5f});
    flower->indexStream = 100;
    Counter tied(C_StripMove::ShotInPlayer), aura(C_StripMove::ShotInAura);
    flower->GoBullet();
    // Taken right after the roll, before the vine can break.
    engine::Ref<GameObject> vine = flower->currentStrip;
    EXPECT_TRUE(GoneWithin(vine, 0.6));
    EXPECT_EQ(aura.n, 1);
    EXPECT_EQ(tied.n, 0);
    EXPECT_EQ(Out("SpikyExplosion"), 1);
    StepSeconds(1.9);
    EXPECT_EQ(Out("SpikyExplosion"), 1);
    StepSeconds(0.15);
    EXPECT_EQ(Out("SpikyExplosion"), 0);
}

TEST_F(MonsterSatelliteTest, TwoStreamsOutAtOnceEachReturnTheObjectItTook) {
    Make(Bosses::SlimeMonster);
    // Started by name without a roll, so two can overlap. Each must remember its own object:
    // through one shared field the first to end would give back the second's.
    m->StartCoroutine("GoWater");
    StepSeconds(1.5);
    m->BackInIdle(); // a hit's return to idle lets a second stream start
    m->StartCoroutine("GoWater");
    Step();
    EXPECT_EQ(Out("SlimeStream"), 2);
    // The first began at 0 s and the second at 1.5 s, each for 5 s. This is 5.1 s, with one left;
    // 1.5 s later the second is over as well.
    StepSeconds(3.6);
    EXPECT_EQ(Out("SlimeStream"), 1);
    StepSeconds(1.5);
    EXPECT_EQ(Out("SlimeStream"), 0);
}

// One thing missing from a fight. A null `pool` means that all pools are there and the monster's
// template or web is taken away instead.
struct MissingCase {
    Bosses boss;
    const char* pool; ///< left out of the scene, or null
    const char* line;
};

TEST_F(MonsterSatelliteTest, AMissingPoolTemplateOrWebIsLoggedOnceAndOnlyThatAttackSkipped) {
    const MissingCase cases[] = {
        {Bosses::SlimeMonster, "SlimeStream", "no pool \"SlimeStream\"; the stream is skipped"},
        {Bosses::StoneMonster, "FireStream", "no pool \"FireStream\"; the stream is skipped"},
        {Bosses::CloudMonster, "Lighting", "no pool \"Lighting\"; the stream is skipped"},
        {Bosses::CloudMonster, nullptr, "the small cloud's template is not set"},
        {Bosses::FlowerMonster, nullptr, "the vine's template is not set"},
        {Bosses::SpiderMonster, nullptr, "the web is not set"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.line);
        skipPool = c.pool ? c.pool : "";
        Make(c.boss);
        // Only the case without a pool loses the template: with "Lighting" missing, the small
        // cloud has to be there for the lightning to be what is skipped.
        if (auto* cloud = dynamic_cast<CloudMonster_fight_controller*>(m); cloud && !c.pool)
            cloud->cloud = {};
        if (auto* flower = dynamic_cast<FlowerMonster_fight_controller*>(m)) flower->strip = {};
        if (auto* spider = dynamic_cast<SpiderMonster_fight_controller*>(m)) spider->web = {};
        Counter go(ABossFight::StreamGo);
        m->indexStream = 100;
        // Three rolls against one log line show that the message is not repeated. The 1.1 s
        // between them outlasts the 1 s delay of a "delayed" stream.
        for (int i = 0; i < 3; ++i) {
            m->GoBullet();
            StepSeconds(1.1);
        }
        EXPECT_EQ(countLogged(c.line), 1);
        EXPECT_EQ(go.n, 0);
        // A skipped stream must leave this true, otherwise the monster would never attack again;
        // the throw below proves that it still does.
        EXPECT_TRUE(m->canCreateBullet);
        EXPECT_FALSE(Fight_Controller::isStreamActive);
        m->indexStream = 0;
        m->indexBullet = 100;
        m->GoBullet(); // the rolls go on
        StepSeconds(1.1);
        EXPECT_TRUE(m->bullet);
        Restart();
    }
}

} // namespace
} // namespace fights_test
