// The final fight's pieces: the small monsters' life rules and contacts, the particle hits, bullets, the big
// monster, the cards and slots, the pulse hint and the camera.
#include "FinalFightFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/EffectLifetime.h"
#include "fights/final_fight/AllFightWeapons.h"
#include "fights/final_fight/C_CamMove.h"
#include "levels/travel/C_RoadMyltController.h"
#include "levels/travel/RoadController.h"

#include <gtest/gtest.h>

namespace final_fight_test {
namespace {

using FinalFightPiecesTest = FinalFightFixture;

// Adds effect pools to the bare fixture, so that a splash or a spark can be counted as an active
// pooled object. It does not call MakeFight: these tests work on single monsters, and fight stays
// null.
class PoolsTest : public FinalFightFixture {
protected:
    void SetUp() override {
        FinalFightFixture::SetUp();
        for (const char* n :
             {"meteor_blast_big", "SlimeCloud", "Smoke", "Hit_Electric", "SparksExplosionBigger"}) {
            GameObject* t = GameObject::Create(n);
            t->SetActive(false);
            m_parts.push_back({n, t->AddComponent<PoolObject>(), 2, nullptr});
        }
        PoolManager::Initialize(m_parts);
    }
    // Counts the objects of one pool that are active at this moment, not all that were ever taken.
    // An unknown name gives 0, so a misspelt pool would let a check for 0 pass.
    static int Out(const std::string& pool) {
        int n = 0;
        for (const auto& part : *PoolManager::pools())
            if (part.name == pool && part.ferula)
                for (auto& o : part.ferula->objects)
                    if (o && o->gameObject()->activeSelf()) ++n;
        return n;
    }
    std::vector<PoolManager::PoolPart> m_parts;
};

// A surviving hit costs 0.2, so 0.4 becomes 0.2, while the flower (kind 1) loses 0.1 and keeps
// 0.3. Kinds 0 and 4 also raise ShootInBoss; kinds 1 and 3 stay silent.
TEST_F(PoolsTest, AHitAboveTheLimitShrinksTheBarAndOnlyTheBaseKindsSayIt) {
    struct Case {
        int kind;
        float at;
        float after;
        int shootEvents;
    };
    const Case cases[] = {{0, 0.4f, 0.2f, 1}, {1, 0.4f, 0.3f, 0}, {3, 0.4f, 0.2f, 0}, {4, 0.4f, 0.2f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* m = MakeMonster(c.kind, true);
        m->Health->fillAmount(c.at);
        Counter<int> shoot(AAllFightBossController::ShootInBoss);
        Counter<> death(AAllFightBossController::BossDeath);
        m->MinusHealth();
        EXPECT_NEAR(m->Health->fillAmount(), c.after, 1e-5);
        EXPECT_EQ(shoot.n, c.shootEvents);
        EXPECT_EQ(death.n, 0);
    }
}

TEST_F(PoolsTest, AHitAtTheLimitKillsWithoutASplashAndADyingMonsterTakesNoMoreHits) {
    auto* m = MakeMonster(0, true);
    // The monster is destroyed during the test, so its end is asked through the reference and not
    // through m.
    engine::Ref<GameObject> ref(m->gameObject());
    m->Health->fillAmount(0);
    Counter<> death(AAllFightBossController::BossDeath);
    Counter<int> shoot(AAllFightBossController::ShootInBoss);
    m->MinusHealth();
    m->MinusHealth(); // a second particle in the same frame
    EXPECT_EQ(death.n, 1);
    EXPECT_EQ(shoot.n, 0);
    // The object goes away only with the frame, which is why the second hit above could still
    // reach it.
    Step();
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(Out("meteor_blast_big"), 0);
}

// Five float steps of 0.2 from 1 leave about 3e-8 instead of 0, so the sixth hit still only
// shrinks the bar and the seventh kills. Ten steps of 0.1 end just below 0, so the flower dies on
// the eleventh. Another order or type of subtraction could move these counts.
TEST_F(PoolsTest, AFullMonsterDiesOnThe7thHitAndTheFlowerOnThe11th) {
    const std::pair<int, int> cases[] = {{0, 7}, {2, 7}, {3, 7}, {4, 7}, {1, 11}};
    for (auto [kind, hits] : cases) {
        SCOPED_TRACE(kind);
        auto* m = MakeMonster(kind, true);
        Counter<> death(AAllFightBossController::BossDeath);
        for (int i = 1; i < hits; ++i)
            m->MinusHealth();
        EXPECT_EQ(death.n, 0);
        m->MinusHealth();
        EXPECT_EQ(death.n, 1);
    }
}

TEST_F(PoolsTest, TwoParticlesInAFrameAreTwoHitsEachWithItsSparks) {
    auto* m = MakeMonster(0, true);
    GameObject* weapon = GameObject::Create("Weapon");
    auto* script = weapon->AddComponent<AllParticleScrypt>();
    script->OnParticleCollision(m->gameObject());
    script->OnParticleCollision(m->gameObject());
    // A null target must neither hit, nor spark, nor clear splashPos: the bar stays at 1 - 2 * 0.2
    // = 0.6 and the sparks at 2.
    script->OnParticleCollision(nullptr);
    EXPECT_NEAR(m->Health->fillAmount(), 0.6f, 1e-5);
    EXPECT_EQ(script->splashPos.get(), m->transform());
    EXPECT_EQ(Out("SparksExplosionBigger"), 2);
}

TEST_F(PoolsTest, TouchingAHeroOrABoxRemovesTheMonsterOnceWithItsSplash) {
    for (const char* tag : {"Personage", "Box"}) {
        SCOPED_TRACE(tag);
        auto* m = MakeMonster(2, true);
        engine::Ref<GameObject> ref(m->gameObject());
        GameObject* other = GameObject::Create("Other");
        other->tag(tag);
        engine::Collision2D c;
        c.gameObject = other;
        Counter<int> shoot(AAllFightBossController::ShootInBoss);
        m->OnCollisionEnter2D(c);
        // A second contact before the frame ends, while the monster still exists; the event and
        // the splash must stay at one.
        m->OnCollisionEnter2D(c);
        EXPECT_EQ(shoot.n, 1);
        EXPECT_EQ(Out("SlimeCloud"), 1);
        Step();
        EXPECT_FALSE(ref.alive());
        // Long enough for the splash to return to its pool. Without this wait the "Box" round
        // would find two active clouds.
        StepSeconds(1.25);
        EXPECT_EQ(Out("SlimeCloud"), 0);
    }
}

// Monsters hear the event directly, with no controller in the scene. Each raises ShootInBoss and
// shows the splash of its kind, but BossDeath stays silent, so a sweep does not count as kills.
TEST_F(PoolsTest, DestroyAllBossRemovesEveryMonsterWithItsSplashAndNoKill) {
    MakeMonster(0, true);
    MakeMonster(3, true);
    Counter<int> shoot(AAllFightBossController::ShootInBoss);
    Counter<> death(AAllFightBossController::BossDeath);
    AllFightController::DestroyAllBoss.Raise();
    EXPECT_EQ(shoot.n, 2);
    EXPECT_EQ(death.n, 0);
    EXPECT_EQ(Out("meteor_blast_big"), 1);
    EXPECT_EQ(Out("Smoke"), 1);
}

TEST_F(FinalFightPiecesTest, AMonsterWalksLeftOneUnitASecond) {
    auto* m = MakeMonster(0, true);
    m->transform()->position({10, 0, 0});
    StepSeconds(2);
    EXPECT_NEAR(m->transform()->position().x, 8, 0.05);
}

// The second round shows that the push and the life count start afresh with each activation. The
// velocity is zeroed first, so any speed seen comes from the current one. A flight lasts about 3
// s: still active after 2.9 s, gone 0.2 s later.
TEST_F(FinalFightPiecesTest, ABulletIsPushedAndCountedOnEveryActivation) {
    GameObject* b = GameObject::Create("BulletIron");
    b->SetActive(false);
    auto* body = b->AddComponent<engine::Rigidbody2D>();
    body->gravityScale(0);
    auto* bullet = b->AddComponent<BulletAllFight>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        body->velocity({0, 0});
        b->SetActive(true);
        Step(2);
        EXPECT_GT(body->velocity().x, 1);
        StepSeconds(2.9);
        EXPECT_TRUE(b->activeSelf());
        StepSeconds(0.2);
        EXPECT_FALSE(b->activeSelf());
    }
    // An early return and a new activation: the old count does not take the new flight.
    b->SetActive(true);
    StepSeconds(2);
    // Returned 2 s into its flight, the bullet is merely inactive and can be used again. A count
    // left from the old flight would end 1 s into the new one, so being active after 1.5 s proves
    // it was dropped.
    bullet->Destroy();
    b->SetActive(true);
    StepSeconds(1.5);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(FinalFightPiecesTest, TheBigMonsterWalksInLaughsAndEndsOnItsSpots) {
    MakeFight();
    Step();
    EXPECT_NEAR(bigMonster->transform()->position().x, 30, 1.5);
    StepSeconds(8.1);
    EXPECT_FLOAT_EQ(bigMonster->transform()->position().x, 21.66f);
    bigMonster->MoveTo(0);
    // No frame passes before the check: the raise must put the monster on its final spot at once,
    // even though MoveTo has just sent it elsewhere.
    AllFightController::BossesWin.Raise();
    EXPECT_EQ(bigMonster->transform()->position(), Vector3(17.79f, 5.47f, 0));
    GameObject* dest = GameObject::Create("Dest");
    dest->transform()->position({40, 5, 0});
    bigMonster->pointDestination = dest;
    AllFightController::HeroesWin.Raise();
    StepSeconds(2.2);
    // A negative x scale means the figure is mirrored, now that it walks off to the right.
    EXPECT_LT(bigMonster->transform()->localScale().x, 0);
    StepSeconds(14.5);
    EXPECT_LT(bigMonster->transform()->position().x, 40);
    Counter<> shake(C_MainBoss::CamShake), create(C_MainBoss::CreateM);
    bigMonster->CameraShake();
    bigMonster->CreateMonster();
    EXPECT_EQ(shake.n, 1);
    EXPECT_EQ(create.n, 1);
}

// Takes one slot through its cases in turn, each starting from the state the previous drag left,
// so the order of the blocks matters. StandInPosition is raised only for the empty slot; a swap or
// a replacement raises TakePos alone.
TEST_F(FinalFightPiecesTest, DropsIntoEmptyTakenOrSwappedSlots) {
    StartFight();
    std::vector<std::string> events;
    engine::Delegate<void()> took([&] { events.push_back("TakePos"); });
    engine::Delegate<void(std::string)> stood([&](std::string n) { events.push_back("Stand " + n); });
    DropPesonResiverAllFight::TakePos += took;
    DropPesonResiverAllFight::StandInPosition += stood;
    // Kept before the first drag, because a drop gives the card a new parent.
    engine::Transform* place0 = cards[0]->transform()->parent();

    Drag(0, slots[1]); // empty slot
    EXPECT_EQ(events, (std::vector<std::string>{"TakePos", "Stand Lava"}));
    EXPECT_EQ(cards[0]->transform()->parent(), slots[1]->transform());
    EXPECT_EQ(cards[0]->IDpos, 1);
    EXPECT_TRUE(cards[0]->isStandOnPos);
    EXPECT_FALSE(cards[0]->isFirstDrag);
    EXPECT_TRUE(cards[0]->hasFigure());

    Drag(1, slots[2]);
    events.clear();
    // Card 0 comes from slot 1 and card 1 holds slot 2, so the two trade parents and IDpos.
    Drag(0, slots[2]); // swap
    EXPECT_EQ(events, (std::vector<std::string>{"TakePos"}));
    EXPECT_EQ(cards[0]->transform()->parent(), slots[2]->transform());
    EXPECT_EQ(cards[1]->transform()->parent(), slots[1]->transform());
    EXPECT_EQ(cards[0]->IDpos, 2);
    EXPECT_EQ(cards[1]->IDpos, 1);

    events.clear();
    // Card 3 comes from the row and has no slot to trade, so card 0 goes home, loses its figure
    // and counts as not yet placed.
    Drag(3, slots[2]); // replace
    EXPECT_EQ(events, (std::vector<std::string>{"TakePos"}));
    EXPECT_EQ(cards[3]->transform()->parent(), slots[2]->transform());
    EXPECT_EQ(cards[3]->IDpos, 2);
    EXPECT_TRUE(cards[3]->hasFigure());
    EXPECT_EQ(cards[0]->transform()->parent(), place0);
    EXPECT_TRUE(cards[0]->isFirstDrag);
    EXPECT_FALSE(cards[0]->hasFigure());
    EXPECT_EQ(cards[0]->transform()->localScale(), Vector3(2, 2, 0));

    events.clear();
    Drag(4, nullptr); // nowhere: back to its place
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(cards[4]->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(cards[4]->hasFigure());

    engine::PointerEventData e;
    // The previous drag has ended, so the slot gets a drop with no card behind it and must do
    // nothing.
    slots[0]->OnDrop(e); // no drag
    EXPECT_TRUE(events.empty());
    // Both handlers write to the local events vector while the events are static, so they must be
    // removed before the test returns.
    DropPesonResiverAllFight::TakePos -= took;
    DropPesonResiverAllFight::StandInPosition -= stood;
}

TEST_F(FinalFightPiecesTest, ACardThatMayNotBeDraggedStaysAndTheFightsEndStopsEveryCard) {
    StartFight();
    drags[0]->candrug = false; // its hero is down
    // The helper still sends the drop and the end of the drag, so the slot too must leave a
    // refused card alone.
    Drag(0, slots[0]);
    EXPECT_NE(cards[0]->transform()->parent(), slots[0]->transform());
    AllFightController::DestroyAllBoss.Raise();
    EXPECT_FALSE(drags[1]->candrug);
}

TEST_F(FinalFightPiecesTest, TheDragFollowsThePointerOnlyInsideTheStrip) {
    StartFight();
    engine::PointerEventData e;
    drags[0]->OnBeginDrag(e);
    // World points are turned into screen points through the camera, so the test does not depend
    // on the window size. x = -10 is accepted; x = -5 is ignored and the card keeps its last
    // accepted place.
    const Vector3 s = cam->WorldToScreenPoint({-10, 1, 0});
    e.position = {s.x, s.y};
    drags[0]->OnDrag(e);
    EXPECT_NEAR(cards[0]->transform()->position().x, -10, 1e-3);
    const Vector3 out = cam->WorldToScreenPoint({-5, 1, 0});
    e.position = {out.x, out.y};
    drags[0]->OnDrag(e);
    EXPECT_NEAR(cards[0]->transform()->position().x, -10, 1e-3);
    drags[0]->OnEndDrag(e);
}

TEST_F(FinalFightPiecesTest, ThePulseStartsAfter500FramesOnlyInTheRow) {
    StartFight();
    cards[0]->startTimerScale = true;
    // Makes card 1 look already placed: its request is dropped, which clears startTimerScale,
    // instead of leading to a pulse.
    cards[1]->isFirstDrag = false;
    cards[1]->startTimerScale = true;
    // The limit is exact: 499 frames give nothing and the next one starts the pulse, so an extra
    // Step before this would break the test.
    Step(499);
    EXPECT_FALSE(cards[0]->IsInvoking("Scale"));
    Step(1);
    EXPECT_TRUE(cards[0]->IsInvoking("Scale"));
    EXPECT_FALSE(cards[1]->IsInvoking("Scale"));
    EXPECT_FALSE(cards[1]->startTimerScale);
    engine::PointerEventData e;
    drags[0]->OnBeginDrag(e);
    EXPECT_FALSE(cards[0]->IsInvoking("Scale"));
    drags[0]->OnEndDrag(e);
}

TEST_F(FinalFightPiecesTest, TheHandShowsAndHidesAfterItsRounds) {
    StartFight();
    hand->Show({-17, 5, 3});
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    // The z of 3 passed to Show is replaced by 0.
    EXPECT_EQ(hand->transform()->position(), Vector3(-17, 5, 0));
    hand->Move({-12, 4, 0}, {-17, 5, 0});
    StepSeconds(3.05);
    EXPECT_NEAR(hand->transform()->position().x, -12, 1e-3);
    // With the 3.05 s above, about 100 s have passed when the hand must be hidden.
    StepSeconds(97);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

// Aspects of 1.333 and below give x = -1.3, and 1.4 and above give 0. The moves are started by
// raising events, each followed by 3.1 s so that it has ended before the next.
TEST_F(FinalFightPiecesTest, TheCameraFitsTheAspectAndGoesBackUnderTheBigMonster) {
    const std::pair<float, float> aspects[] = {
        {1.333f, -1.3f}, {1.5f, 0}, {1.777f, 0}, {1.31f, -1.3f}, {1.4f, 0}};
    for (auto [aspect, x] : aspects)
        EXPECT_FLOAT_EQ(C_CamMove::FightViewX(aspect), x) << aspect;
    GameObject::Create("CamMove")->AddComponent<C_CamMove>();
    cam->aspect(4.f / 3.f);
    AllFightController::MoveCam.Raise();
    StepSeconds(3.1);
    EXPECT_NEAR(cam->transform()->position().x, -1.3f, 1e-4);
    AllFightController::MoveCamBack.Raise({17.79f, 5.47f, 0});
    StepSeconds(3.1);
    const Vector3 p = cam->transform()->position();
    EXPECT_NEAR(p.x, 17.79f, 1e-4);
    // Two units below the point passed in: 5.47 - 2 = 3.47. The camera keeps its own z of -10.
    EXPECT_NEAR(p.y, 3.47f, 1e-4);
    EXPECT_FLOAT_EQ(p.z, -10);
    RoadController::MoveToRoad.Raise({12, 3, 0});
    StepSeconds(3.1);
    // Both road events stop five units left of their target, 12 - 5 = 7 and 20 - 5 = 15, and
    // ignore its height.
    EXPECT_NEAR(cam->transform()->position().x, 7, 1e-4);
    EXPECT_NEAR(cam->transform()->position().y, 0, 1e-4);
    C_RoadMyltController::MoveToRoad.Raise({20, 3, 0});
    StepSeconds(3.1);
    EXPECT_NEAR(cam->transform()->position().x, 15, 1e-4);
    // Brings the camera back to p, so that the difference checked during the shake comes from the
    // shake alone.
    AllFightController::MoveCamBack.Raise({17.79f, 5.47f, 0});
    StepSeconds(3.1);
    C_MainBoss::CamShake.Raise();
    Step(10);
    EXPECT_NE(cam->transform()->position(), p);
    StepSeconds(1.1);
    EXPECT_NEAR(cam->transform()->position().x, 17.79f, 1e-3);
}

} // namespace
} // namespace final_fight_test
