// The monster shots: contacts by tag, taps with their double splash, the kinds' table, the meteor's size
// rule, the super-attack projectiles and the effects' own return to their pools.
#include "FightFixture.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/C_Blue_Core_fight.h"
#include "fights/boss_fight/C_Fire_Ball_fight.h"
#include "fights/boss_fight/ShotKinds.h"

#include <gtest/gtest.h>

namespace fights_test {
namespace {

// Drives the boss-fight shots through contacts, taps and direct destruction, and judges the result
// by the shot's active flag, the static event counters and the number of pooled effects that are
// out. Throw builds a shot and lets it start, and Touch calls its contact handler with a hand-made
// collision, so no physics contact is needed. The splash pools are made before a shot is
// destroyed, because the checks count what was taken from them. The last two tests leave Throw
// aside and work on a super projectile and on a pooled effect directly.
class ShotTest : public FightFixture {
protected:
    // Position and scale are set before the shot component is added and stepped, so its first
    // frame already sees them. The meteor test relies on this for its size rule.
    template <class K> K* Throw(Vector3 at = {0, 2, 0}, float scale = 1) {
        GameObject* g = GameObject::Create("Shot");
        g->transform()->position(at);
        g->transform()->localScale({scale, scale, 1});
        g->AddComponent<PoolObject>();
        auto* k = g->AddComponent<K>();
        Step();
        return k;
    }
    // Only the object and its transform are filled in; the other collision fields keep their
    // defaults. The tag also serves as the object's name.
    static void Touch(ABullet_fight* shot, const std::string& tag) {
        GameObject* other = GameObject::Create(tag);
        other->tag(tag);
        engine::Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        shot->OnCollisionEnter2D(c);
    }
};

TEST_F(ShotTest, ContactsDestroyTheShotOnlyForTheirTags) {
    MakePools({"SlimeCloud"});
    Counter hit(ABullet_fight::ShotInPlayer);
    struct Case {
        const char* tag;
        bool destroyed;
        int events;
    };
    // Personage is the only row that expects the hit event. Box and Untagged are the only ones
    // that leave the shot active and give no splash.
    const Case cases[] = {{"Personage", true, 1}, {"Ground", true, 0},  {"Aura", true, 0},
                          {"FireBall", true, 0},  {"Scream", true, 0},  {"Box", false, 0},
                          {"Untagged", false, 0}, {"BlueCore", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* shot = Throw<C_SlimeBall_fight>();
        // The counter runs on through all the cases, so each case compares the difference and not
        // the total.
        const int before = hit.n;
        const int splashes = Out("SlimeCloud");
        Touch(shot, c.tag);
        EXPECT_EQ(shot->gameObject()->activeSelf(), !c.destroyed);
        EXPECT_EQ(hit.n - before, c.events);
        EXPECT_EQ(Out("SlimeCloud") - splashes, c.destroyed ? 1 : 0);
        StepSeconds(1.3); // the splash goes back
    }
}

TEST_F(ShotTest, ATappedSlimeBallSplashesTwiceAndBothSplashesGoBack) {
    // The 1.4 s lifetime is longer than the first wait of 1.25 s, so a splash that is back by then
    // came back by the timed return. After 0.2 s more, 1.45 s in all, the other has outlived its
    // own 1.4 s.
    MakePools({"SlimeCloud"}, 1.4f);
    auto* shot = Throw<C_SlimeBall_fight>();
    shot->OnMouseDown();
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_EQ(Out("SlimeCloud"), 2);
    GameObject* last = shot->splash.get();
    StepSeconds(1.25);
    EXPECT_FALSE(last->activeSelf()); // the timed return of the one stored last
    EXPECT_EQ(Out("SlimeCloud"), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Out("SlimeCloud"), 0); // the first one returns itself
}

TEST_F(ShotTest, SpikesRaiseTheirOwnEventWhenTapped) {
    MakePools({"SlimeCloud", "SlugCloud"});
    // Each class has its own static event. Both are counted, so a tap on one kind that raised the
    // other's event would show.
    Counter spike(C_Spike_fight::ShotInSpike), slug(C_SlugSpike_fight::ShotInSpike);
    Throw<C_Spike_fight>()->OnMouseDown();
    EXPECT_EQ(spike.n, 1);
    EXPECT_EQ(slug.n, 0);
    Throw<C_SlugSpike_fight>()->OnMouseDown();
    EXPECT_EQ(spike.n, 1);
    EXPECT_EQ(slug.n, 1);
    EXPECT_EQ(Out("SlugCloud"), 2);
}

TEST_F(ShotTest, EveryKindSplashesFromItsRowOfTheTable) {
    std::vector<std::string> pools;
    for (const ShotKindRow& r : ShotKindTable())
        pools.emplace_back(r.splash);
    // A row names one splash, while a meteor picks between two by size, so the small one is added
    // by hand.
    pools.emplace_back("meteor_blast_small");
    for (const auto& p : pools)
        MakePools({p});
    // A new row in the table needs this number raised. The calls below check seven of the kinds.
    EXPECT_EQ(ShotKindTable().size(), 11u);
    auto check = [&](ABullet_fight* shot, const char* pool) {
        SCOPED_TRACE(pool);
        const int before = Out(pool);
        // Destroying the shot directly gives one splash, unlike a tap, which gives two.
        shot->DestroyBullet();
        EXPECT_EQ(Out(pool) - before, 1);
    };
    check(Throw<C_Sosulka_fight>(), "Smoke");
    check(Throw<C_Spider_bullet_fight>(), "Smoke_dark");
    check(Throw<C_Strike_fight>(), "Hit_Electric");
    check(Throw<C_Box_fight>(), "BoxCrash");
    check(Throw<C_BrownSpike_fight>(), "CloudBrown");
    check(Throw<C_OrangeSpike_fight>(), "OrangeCloud");
    check(Throw<C_SmallOsa_fight>(), "SlimeCloud");
}

TEST_F(ShotTest, MeteorsPickTheirSplashBySizeAtTheirWorldPosition) {
    MakePools({"meteor_blast_big", "meteor_blast_small"});
    // A scale of 0.8 gives the small blast and a scale of 1 the big one, so the two calls stand on
    // either side of the size limit.
    auto* small = Throw<C_Meteor_fight>({3, 4, 0}, 0.8f);
    small->DestroyBullet();
    EXPECT_EQ(Out("meteor_blast_small"), 1);
    EXPECT_EQ(small->splash->transform()->position(), Vector3(3, 4, 0));
    auto* big = Throw<C_Meteor_fight>({-2, 1, 0}, 1);
    big->DestroyBullet();
    EXPECT_EQ(Out("meteor_blast_big"), 1);
}

TEST_F(ShotTest, SuperProjectilesFlyTowardsTheMonsterAndGoBackWhenStopped) {
    struct Case {
        // A plain function pointer, which is why the lambdas below spell out their return type:
        // without it they would return the derived pointer and not convert.
        ASuperProjectile* (*make)(GameObject*);
        float impulse;
    };
    const Case cases[] = {
        {[](GameObject* g) -> ASuperProjectile* { return g->AddComponent<C_Blue_Core_fight>(); }, 80},
        {[](GameObject* g) -> ASuperProjectile* { return g->AddComponent<C_Fire_Ball_fight>(); }, 110}};
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create("Projectile");
        auto* body = g->AddComponent<engine::Rigidbody2D>();
        body->gravityScale(0);
        // With mass 1 an impulse of 80 gives a speed of 80, and without gravity y stays at 0.
        body->mass(1);
        ASuperProjectile* p = c.make(g);
        Step();
        p->Move();
        Step();
        EXPECT_NEAR(body->velocity().x, c.impulse, 1e-2f);
        EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
        // This is the projectile's own method. It leaves the object inactive but alive, so the
        // flag can still be read.
        p->Destroy();
        EXPECT_FALSE(g->activeSelf());
    }
}

TEST_F(ShotTest, AnEffectReturnsItselfAfterItsLifetimeCountedFromEachActivation) {
    MakePools({"Spark"}, 1.5f);
    GameObject* e = PoolManager::GetObject("Spark", {0, 0, 0});
    StepSeconds(1);
    e->SetActive(false); // given back early: the count stops
    // The pointer is taken again, since the pool decides which object it hands out.
    e = PoolManager::GetObject("Spark", {0, 0, 0});
    // By now 2 s have passed since the first activation, more than the 1.5 s lifetime, but only 1
    // s since the second. The next 0.6 s brings that to 1.6 s and ends it.
    StepSeconds(1);
    EXPECT_TRUE(e->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(e->activeSelf());
}

} // namespace
} // namespace fights_test
