// The city hazards on the fixed clock and a seeded random: meteors, craters and eggs with the hint hand,
// hydrants and hatches, spiders, the standalone figures' finger rule, and the meteor, spider and water
// generators' draws and counts, with the end-of-run rules.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/localization/InitLocalization.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/playground/Egg_controller.h"
#include "levels/playground/KranScript.h"
#include "levels/playground/Krater.h"
#include "levels/playground/LukScript.h"
#include "levels/playground/MeteorGenerator.h"
#include "levels/playground/Metor.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/SpiderController.h"
#include "levels/playground/SpiderScr.h"
#include "levels/playground/StandaloneBoss.h"
#include "levels/playground/WaterBoss.h"
#include "levels/playground/WaterObsticleController.h"
#include "levels/playground/WebScr.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Audio = KWB::Audio::AudioControllerBase;

// Builds hazards by hand from bare objects and components, then checks them through their crash
// events, the sounds that play, and references that tell when an object is gone. The helpers
// return hazards ready for a contact, and the tests call the contact handlers themselves instead
// of waiting for physics. Craters and eggs share one count of shown hint hands on the game
// controller, so what one target does changes what another may show. Raising BossTime ends the run
// for hazards and generators alike, and several tests then raise the hero's Stop or Go to see that
// nothing answers any more.
struct CrashSeen {
    float scale;
    bool crater;
};

class HazardTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RestartWith(sourceAssets());
        KWB::Localization::InitLocalization::Init(); // the sounds by name, as after the first scene
        // A fixed seed makes the draws the same on each run, so the test that counts openings
        // gives one steady result.
        engine::Random::InitState(7);
        layer = GameObject::Create("Layer");
        game = GameObject::Create("State")->AddComponent<C_Game_Controller>();
        hand = GameObject::Create("Hand");
        // The hand is a template that targets get through handTemplate; switched off, it is not
        // itself a hand on the screen.
        hand->SetActive(false);
        Step();
    }
    // Returned by value so that a test can keep one contact and pass it to a handler more than
    // once.
    static engine::Collision2D Touch(GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        return c;
    }
    GameObject* Tagged(const char* name, const char* tag) {
        GameObject* g = GameObject::Create(name);
        g->tag(tag);
        return g;
    }
    // Returns a meteor that is already falling, since Init and Fall have both run. The body is
    // kinematic, so gravity does not move it while a test steps the clock.
    Metor* MakeMeteor(float scale) {
        GameObject* g = GameObject::Create("Meteor");
        g->tag("Meteor");
        g->transform()->SetParent(layer->transform(), true);
        g->AddComponent<engine::Rigidbody2D>()->isKinematic(true);
        auto* m = g->AddComponent<Metor>();
        m->Coll = g->AddComponent<engine::CircleCollider2D>();
        m->Init(8, -4, scale);
        m->Fall();
        return m;
    }
    // The collider goes on before T so that T can find it. A crater gets its Coll without help
    // from the tests, while the egg's Coll is set by its test.
    template <class T> T* MakeTarget(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<engine::BoxCollider2D>();
        auto* t = g->AddComponent<T>();
        t->handTemplate = hand;
        return t;
    }
    Krater* MakeCrater(float x) {
        auto* k = MakeTarget<Krater>("Krater");
        GameObject* at = GameObject::Create("Landed");
        at->transform()->SetParent(layer->transform(), true);
        // The landing place gives the crater its x and the second argument of Appear gives its
        // height. Landing at (0, 3) with -4 logs the position (0, -4, 0), so the 3 is dropped.
        at->transform()->position({x, 3, 0});
        k->Appear(at->transform(), -4);
        return k;
    }
    C_Game_Controller* game = nullptr;
    GameObject* hand = nullptr;
    GameObject* layer = nullptr;
};

TEST_F(HazardTest, MeteorsBurstByHowTheyLand) {
    struct Case {
        float scale;
        bool grounded;
        bool crater;
        const char* sound;
        bool stillShown;
    };
    // Size and manner of landing decide together. On the ground, scale 1 leaves no crater and
    // scale 1.9 leaves one with the big boom. The same 1.9 run into by the hero leaves none,
    // sounds like a small one and vanishes at once instead of fading.
    const Case cases[] = {{1, true, false, "Space-shap-trash", true},
                          {1.9f, true, true, "mt_boom_big", true},
                          {1.9f, false, false, "Space-shap-trash", false}};
    for (const Case& c : cases) {
        std::vector<CrashSeen> seen;
        // The handler added below writes to this turn's `seen`, which ends with the turn. Clearing
        // first keeps the last turn's handler from writing to a vector that no longer exists.
        Metor::Crash.Clear();
        Metor::Crash += Metor::Callback([&](engine::Transform*, float s, bool k) { seen.push_back({s, k}); });
        Metor* m = MakeMeteor(c.scale);
        // The reference outlives the object it names, so the test can still ask about the meteor
        // once it has been removed.
        engine::Ref<GameObject> obj(m->gameObject());
        if (c.grounded) {
            auto ground = Touch(Tagged("Ground", "Ground"));
            m->OnCollisionEnter2D(ground);
        } else {
            m->CrashMeteor(false); // the hero ran into it
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].crater, c.crater) << c.scale;
        EXPECT_FLOAT_EQ(seen[0].scale, c.scale);
        EXPECT_TRUE(Audio::IsSoundPlaying(c.sound)) << c.sound;
        EXPECT_EQ(obj->activeSelf(), c.stillShown);
        StepSeconds(0.5);
        EXPECT_FALSE(obj.alive()) << "removed after the fade and 0.3 s";
        // The first and third rows expect the same sound, so one left playing would let a later
        // row pass without making any sound itself.
        Audio::StopSound(c.sound);
    }
}

TEST_F(HazardTest, AMeteorCrashesOnceWhenTheHeroAndItsContactMeetInOneStep) {
    int crashes = 0, craters = 0;
    Metor::Crash += Metor::Callback([&](engine::Transform*, float, bool k) {
        ++crashes;
        craters += k ? 1 : 0;
    });
    Metor* m = MakeMeteor(1.9f);
    auto ground = Touch(Tagged("Ground", "Ground"));
    // The ground contact comes first on purpose: it is the one that makes a crater. Had the hero's
    // call been the one that counted, there would be one crash but no crater.
    m->OnCollisionEnter2D(ground);
    m->CrashMeteor(false);
    m->OnCollisionEnter2D(ground);
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(craters, 1);
}

TEST_F(HazardTest, AHandComesAfterTenCountedSecondsAndAnExplosionClearsTheCount) {
    Krater* a = MakeCrater(0);
    EXPECT_TRUE(logged("POS (0.00, -4.00, 0.00)"));
    EXPECT_FLOAT_EQ(a->transform()->localPosition().z, -8);
    // The checks stand on either side of the limit: no hand at 9.9 s, a hand at 10.1 s.
    StepSeconds(9.9);
    EXPECT_FALSE(a->hand.isSet());
    StepSeconds(0.2);
    ASSERT_TRUE(a->hand.alive());
    EXPECT_EQ(game->countHintHand, 1);

    // While a hand shows, another target counts nothing.
    Krater* b = MakeCrater(4);
    // Twelve seconds would be enough for a hand of its own, so its absence comes from the first
    // crater's hand being counted.
    StepSeconds(12);
    EXPECT_FALSE(b->hand.isSet());
    // Exploding the other target clears the count; the first hand stays until its own target goes.
    b->Explode();
    EXPECT_EQ(game->countHintHand, 0);
    EXPECT_TRUE(a->hand.alive());
    EXPECT_TRUE(Audio::IsSoundPlaying("mt_kill"));
    // Taken while the hand is still there, because afterwards the test needs a handle on the hand
    // itself and not on the crater's field. The step that follows lets the removal take effect.
    engine::Ref<GameObject> handA(a->hand.get());
    a->Explode();
    Step();
    EXPECT_FALSE(handA.alive());
}

TEST_F(HazardTest, AHandShownElsewhereInTheTenthSecondEndsTheRoutineWithoutAHand) {
    Krater* a = MakeCrater(0);
    // Nine whole seconds have been counted and the tenth is running, so the routine has to look at
    // the shared count once more before it shows its hand.
    StepSeconds(9.5);
    game->countHintHand = 1; // another target's hand shows up in the tenth second
    StepSeconds(1);
    EXPECT_FALSE(a->hand.isSet());
    game->countHintHand = 0;
    // Longer than a full count of ten with nothing to hold it back, so a routine that was only
    // waiting would have shown a hand by now.
    StepSeconds(15);
    EXPECT_FALSE(a->hand.isSet()) << "the routine has ended";
}

TEST_F(HazardTest, BossTimeExplodesEveryCraterAndEgg) {
    Krater* k1 = MakeCrater(0);
    Krater* k2 = MakeCrater(3);
    auto* egg = MakeTarget<Egg_controller>("Egg");
    egg->Coll = egg->GetComponent<engine::Collider2D>();
    egg->Appear(layer->transform(), {6, -4, 0});
    EXPECT_FLOAT_EQ(egg->transform()->localPosition().z, -5);
    engine::Ref<GameObject> o1(k1->gameObject()), o2(k2->gameObject()), o3(egg->gameObject());
    PlaygroundController::BossTime();
    // The colliders must be off as soon as BossTime returns, before any step, although the objects
    // themselves stay a while longer for their bursts.
    for (auto* c : {k1->Coll.get(), k2->Coll.get(), egg->Coll.get()})
        EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(Audio::IsSoundPlaying("mt_kill"));
    StepSeconds(1.1);
    EXPECT_TRUE(Audio::IsSoundPlaying("ydar")) << "1 s after the egg bursts";
    // Brings the total to 1.6 s, by which time both craters and the egg must be removed.
    StepSeconds(0.5);
    EXPECT_FALSE(o1.alive());
    EXPECT_FALSE(o2.alive());
    EXPECT_FALSE(o3.alive());
}

// A hydrant's box tells its state: a trigger while closed, solid once opened. Jet and valve are
// separate children, so the tests can read the water and the valve's turn apart from each other.
KranScript* MakeHydrant(GameObject* hand) {
    GameObject* g = GameObject::Create("Kran");
    g->tag("Kran");
    auto* k = g->AddComponent<KranScript>();
    k->handTemplate = hand;
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->isTrigger(true);
    k->Collider = box;
    GameObject* jet = GameObject::Create("Jet");
    jet->transform()->SetParent(g->transform());
    k->Water = jet->AddComponent<engine::ParticleSystem>();
    GameObject* valve = GameObject::Create("Valve");
    valve->transform()->SetParent(g->transform());
    k->Kran = valve->transform();
    return k;
}

TEST_F(HazardTest, ClosingOneHydrantStopsTheWaterLoopOfBoth) {
    KranScript* a = MakeHydrant(hand);
    KranScript* b = MakeHydrant(hand);
    a->Open();
    // Both hydrants use one loop known by its name. Closing the first therefore silences the
    // second as well, although its water goes on running, and the checks below hold exactly that.
    b->Open();
    EXPECT_FALSE(a->Collider->isTrigger());
    EXPECT_TRUE(Audio::IsSoundPlaying("wt_water_loop"));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(a->valveAngle(), 90);
    a->Close();
    EXPECT_FALSE(Audio::IsSoundPlaying("wt_water_loop"));
    EXPECT_TRUE(a->Collider->isTrigger());
    EXPECT_TRUE(b->Water->isEmitting()) << "the other's water still runs";
    EXPECT_FALSE(a->Water->isEmitting());
    // Opening again while the valve closes stops the close: the valve turns back to 90.
    StepSeconds(0.1);
    // The close began 0.1 s ago and would still be turning the valve. If it were not stopped, the
    // two movements would pull against each other and the angle would not settle at 90.
    a->Open();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(a->valveAngle(), 90);
}

TEST_F(HazardTest, AClosedHatchIsNotReopenedAndTheMonsterOpensSeventyOneInAHundredAndOne) {
    GameObject* g = GameObject::Create("Luk");
    g->tag("Luk");
    auto* luk = g->AddComponent<LukScript>();
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->isTrigger(true);
    luk->Collider = box;
    auto* monster = GameObject::Create("WaterMonster")->AddComponent<WaterBoss>();
    // The monster is made without an obstacle child; it reports this and must still be able to
    // meet a hatch.
    EXPECT_TRUE(logged("No obstacle in children"));
    int opened = 0;
    constexpr int kMeetings = 2000;
    for (int i = 0; i < kMeetings; ++i) {
        // An opened hatch has a solid box, so it is made a trigger again before each meeting;
        // otherwise a later meeting would be counted as an opening whatever was drawn.
        box->isTrigger(true);
        monster->Meet(g);
        opened += box->isTrigger() ? 0 : 1;
    }
    // 71 / 101 is about 0.703, so some 1406 openings in 2000 are expected. The margin of 0.03 is
    // about three standard errors, which lets roughly 1346 to 1465 pass.
    EXPECT_NEAR(opened / double(kMeetings), 71.0 / 101, 0.03);
    luk->Close();
    EXPECT_FALSE(box->enabled()) << "its trigger can meet the monster no more";
    EXPECT_TRUE(Audio::IsSoundPlaying("wt_hatch_close"));
}

// The scale makes the spider small or big: 0.4 is small and 0.8 is big. It is set before SpiderScr
// goes on, so the script sees the final size from its first frame.
SpiderScr* MakeSpider(float scale) {
    GameObject* g = GameObject::Create("Spider");
    g->tag("Spider");
    g->transform()->localScale({scale, scale, scale});
    auto* body = g->AddComponent<engine::Rigidbody2D>();
    body->isKinematic(true);
    g->AddComponent<Obsticle>()->Type = Obsticle::type::Spider;
    auto* s = g->AddComponent<SpiderScr>();
    s->RBSpider = body;
    return s;
}

TEST_F(HazardTest, ASmallSpiderBurstsOnAnyContactABigOneLandsOnTheStreet) {
    std::vector<float> crashed;
    SpiderScr::Crash += SpiderScr::Callback([&](engine::Transform*, float s) { crashed.push_back(s); });
    SpiderScr* small = MakeSpider(0.4f);
    SpiderScr* big = MakeSpider(0.8f);
    Step();
    EXPECT_FALSE(small->isBig());
    EXPECT_TRUE(big->isBig());
    small->Fall();
    big->Fall();
    big->Fall(); // a second drop does nothing
    auto hero = Touch(Tagged("Hero", "Personage"));
    small->OnCollisionEnter2D(hero);
    // The hero bursts the small spider but not the big one, which goes on falling without being
    // marked as hit until it meets the ground.
    big->OnCollisionEnter2D(hero);
    ASSERT_EQ(crashed.size(), 1u);
    EXPECT_FLOAT_EQ(crashed[0], 0.4f);
    EXPECT_FALSE(small->gameObject()->activeSelf());
    EXPECT_FALSE(big->GetComponent<Obsticle>()->CloseHit);
    auto ground = Touch(Tagged("Ground", "Ground"));
    big->OnCollisionEnter2D(ground);
    EXPECT_TRUE(big->GetComponent<Obsticle>()->CloseHit);
    EXPECT_FALSE(big->isFalling);
    EXPECT_FLOAT_EQ(big->RBSpider->mass(), 60);
    // The landed big spider bursts now and makes the second crash. The small one burst earlier and
    // must not be counted again, which would give three.
    PlaygroundController::BossTime();
    EXPECT_EQ(crashed.size(), 2u);
    EXPECT_TRUE(Audio::IsSoundPlaying("explosion"));
}

TEST_F(HazardTest, AFigureFlinchesOnlyWhileTheFingerRestsOnIt) {
    GameObject* c = GameObject::Create("Main Camera");
    c->tag("MainCamera");
    // The camera stands back from the plane of the figures, and the main camera tag lets other
    // code look it up.
    c->transform()->position({0, 0, -10});
    auto* cam = c->AddComponent<engine::Camera>();
    cam->orthographic(true);
    cam->orthographicSize(7);
    GameObject* g = GameObject::Create("Robot Monster"); // stands where it is placed (no walk-in)
    g->layer(18);
    g->transform()->position({4, 0, 0});
    // The box is 3 wide around x = 4 and so covers 2.5 to 5.5: a finger at 4 is on the figure, one
    // at -4 is well off it.
    g->AddComponent<engine::BoxCollider2D>()->size({3, 3});
    auto* boss = g->AddComponent<BossRobot>();
    Step(2);
    GameObject* shot = Tagged("Shot", "Liser");
    struct Case {
        engine::Vector3 finger;
        bool hit;
    };
    // The miss has to come first. A hit starts the sound and a pending Idle call, and both would
    // still be there when the miss is checked.
    for (const Case& k : {Case{{-4, 0, 0}, false}, Case{{4, 0, 0}, true}}) {
        // The finger is given as a world point and turned into screen pixels, so the test does not
        // depend on the size of the screen.
        engine::Vector3 s = cam->WorldToScreenPoint(k.finger);
        engine::Input::FeedMousePosition({s.x, s.y});
        Step();
        boss->ShotContact(shot);
        EXPECT_EQ(Audio::IsSoundPlaying("shot"), k.hit);
        EXPECT_EQ(boss->IsInvoking("Idle"), k.hit);
    }
    PlaygroundController::BossTime();
    Step();
    // The hit above may still be sounding. Once it is stopped, silence after the next contact
    // shows that the figure ignored it, though the finger still rests there.
    Audio::StopSound("shot");
    boss->ShotContact(shot);
    PersonageHero::Stop();
    EXPECT_FALSE(Audio::IsSoundPlaying("shot"));
    EXPECT_LT(g->transform()->localScale().x, 0) << "turned about at the end";
    // Before the end Go could turn the figure again; afterwards its scale must stay negative.
    PersonageHero::Go();
    EXPECT_LT(g->transform()->localScale().x, 0) << "no reaction after the end";
}

TEST_F(HazardTest, MeteorDrawsNeverRepeatThePlacingValueAndTheFirstIsAMeteor) {
    auto* gen = GameObject::Create("Generator")->AddComponent<MetorController>();
    std::vector<int> draws;
    for (int i = 0; i < 60; ++i) {
        // Every fifth tick, i = 4, 9 and so on up to 59, runs with the hero down. That makes 12
        // ticks without a draw and 48 with one.
        gen->isMooved = i % 5 != 4; // a fallen hero: the tick passes without a draw
        const int before = gen->randomValue;
        gen->GenerateLet();
        if (gen->isMooved)
            draws.push_back(gen->randomValue);
        else
            EXPECT_EQ(gen->randomValue, before);
    }
    EXPECT_NE(draws[0], 0);
    // Only real draws are in the list, so neighbours are also compared across a skipped tick: the
    // draw at i = 5 must differ from the one at i = 3.
    for (std::size_t i = 1; i < draws.size(); ++i)
        EXPECT_NE(draws[i], draws[i - 1]);
}

TEST_F(HazardTest, ABigSpiderIsAlwaysFollowedByASpider) {
    auto* gen = GameObject::Create("Generator")->AddComponent<SpiderController>();
    gen->SpiderTemplate = GameObject::Create("SpiderT");
    gen->WebTemplate = GameObject::Create("WebT");
    gen->SpawnPosition = GameObject::Create("Spawn")->transform();
    EXPECT_FALSE(gen->bigSpiderLast) << "the first spider, at once, is small";
    // The distance is set by hand before each call to make a big spider due, so that only the rule
    // under test can hold it back.
    gen->CurrentBigDistance = 5;
    gen->obstacle3DLast = true;
    gen->SetObsticle();
    EXPECT_FALSE(gen->bigSpiderLast) << "no big spider right after a 3D obstacle";
    gen->CurrentBigDistance = 5;
    // The 3D flag is not touched here between the two calls, so the first call must have cleared
    // it for a big spider to come now.
    gen->SetObsticle();
    EXPECT_TRUE(gen->bigSpiderLast);
    // This tick could place a 3D obstacle, but a big spider came last. It must give a small spider
    // instead, so no box is set and the flag goes down.
    gen->GenerateLet(); // the obstacle branch
    EXPECT_FALSE(gen->current3DBox.isSet());
    EXPECT_FALSE(gen->bigSpiderLast);
}

TEST_F(HazardTest, WaterCountsHatchHatchHydrant) {
    auto* gen = GameObject::Create("Generator")->AddComponent<WaterObsticleController>();
    GameObject* luk = GameObject::Create("LukT");
    GameObject* kran = GameObject::Create("KranT");
    gen->lukTemplate = luk;
    gen->KranTemplate = kran;
    gen->SpawnLukPosition = GameObject::Create("L")->transform();
    gen->SpawnKranPosition = GameObject::Create("K")->transform();
    std::string order;
    // Six calls make two full rounds, which shows that the count starts over after the hydrant
    // instead of running on.
    for (int i = 0; i < 6; ++i) {
        gen->SetObsticle();
        order += gen->chosenTemplate.get() == luk ? 'L' : 'K';
    }
    EXPECT_EQ(order, "LLKLLK");
}

TEST_F(HazardTest, AfterBossTimeTheSpiderAndWaterGeneratorsIgnoreTheHero) {
    auto* spiders = GameObject::Create("Spiders")->AddComponent<SpiderController>();
    auto* water = GameObject::Create("Water")->AddComponent<WaterObsticleController>();
    StepSeconds(3.2); // the water generator's 3-second call
    // Shows that the water generator was running, so the false after BossTime is a real change and
    // not merely its starting state.
    EXPECT_TRUE(water->isMooved);
    PlaygroundController::BossTime();
    PersonageHero::Go(); // the hero settling after the end
    EXPECT_FALSE(spiders->isMooved);
    EXPECT_FALSE(water->isMooved);
}

TEST_F(HazardTest, WebsGoThreeAndHydrantsTwentyUnitsPastTheLeftEdge) {
    GameObject* c = GameObject::Create("Main Camera");
    c->tag("MainCamera");
    c->AddComponent<engine::Camera>()->orthographic(true);
    Step();
    const float left = KWB::GetScreen::left();
    struct Case {
        float past;
        bool web;
        bool gone;
    };
    // Each limit is tried 0.1 to either side: a web stays at 2.9 and goes at 3.1, a hydrant stays
    // at 19.9 and goes at 20.1. The position is set before the script is added, so its first frame
    // already sees the right place.
    for (const Case& k : {Case{2.9f, true, false}, Case{3.1f, true, true}, Case{19.9f, false, false},
                          Case{20.1f, false, true}}) {
        GameObject* g = GameObject::Create("Target");
        g->transform()->position({left - k.past, 0, 0});
        if (k.web)
            g->AddComponent<WebScr>();
        else
            g->AddComponent<KranScript>();
        engine::Ref<GameObject> obj(g);
        StepSeconds(0.05);
        EXPECT_EQ(!obj.alive(), k.gone) << k.past;
        // The rows that should survive leave their object behind; it is cleared away so that it
        // does not stay in the scene for the next row.
        if (obj) engine::Object::Destroy(obj.get());
    }
}

TEST_F(HazardTest, ACityLevelStartsWithNoHintHandCounted) {
    game->countHintHand = 1; // left by a level that changed scene while its hand showed
    // A count left at 1 would keep every target in the new level from showing a hand, since
    // targets count no time while one is shown.
    GameObject::Create("Controller")->AddComponent<PlaygroundController>();
    Step();
    EXPECT_EQ(game->countHintHand, 0);
}

} // namespace
