/*
 * Checks that particles report their collisions to both sides: to the particle system's object and
 * to the object that was hit. The table test builds a burst of still particles on top of a box,
 * lets hook components append to one shared list, and compares that list's order and the particles
 * left over. The scene test runs the same kind of hit from scene data and counts log lines
 * instead. The shared list must be emptied before each run, and a system is set up while inactive
 * so that it starts with its final settings.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by every HitLog, so the entries of both sides stand in the order in which the hooks ran.
std::vector<std::string> g_hits;

/// Records "<receiver>:<other>" per particle hit; optionally destroys the object hit at once.
class HitLog : public Behaviour {
public:
    bool destroyOther = false;
    void OnParticleCollision(GameObject* other) override {
        // The entry is written first, because the other object's name can no longer be read once
        // it has been destroyed.
        g_hits.push_back(gameObject()->name() + ":" + other->name());
        if (destroyOther) Object::DestroyImmediate(other);
    }
};

class ParticleHitsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_hits.clear();
    }
    /// A still system at the origin that makes `burst` particles at once.
    static ParticleSystem* Weapon(int burst) {
        GameObject* g = GameObject::Create("fx");
        // Kept inactive until the settings and the HitLog are in place, since a system may start
        // playing as soon as it becomes active.
        g->SetActive(false);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->emissionRate(0);
        ps->burstCount(burst);
        ps->startSpeed(0);
        // Far longer than the few steps of a test, so no particle dies of age and the count left
        // reflects collisions alone.
        ps->startLifetime(10);
        ps->duration(10);
        ps->loop(false);
        ps->collision(true);
        g->AddComponent<HitLog>();
        g->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleHitsTest, EachTouchingParticleIsOneHit) {
    struct Case {
        const char* name;
        int layer;
        bool trigger, kill, destroyInHook;
        std::vector<std::string> hits;
        int particlesLeft;
    };
    // Two particles give four entries, the system's side first for each. When the system's hook
    // destroys the target, the target's own hook is not called and the second particle finds
    // nothing to hit, which leaves one entry, yet no particle remains.
    const std::vector<Case> cases = {
        {"two particles, two hits",
         0,
         false,
         true,
         false,
         {"fx:target", "target:fx", "fx:target", "target:fx"},
         0},
        {"masked layer", 9, false, true, false, {}, 2},
        {"trigger lets them through", 0, true, true, false, {}, 2},
        {"kept particle hits once while inside",
         0,
         false,
         false,
         false,
         {"fx:target", "target:fx", "fx:target", "target:fx"},
         2},
        {"target destroyed in the hook", 0, false, true, true, {"fx:target"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_hits.clear();
        GameObject* target = GameObject::Create("target");
        target->layer(c.layer);
        target->AddComponent<BoxCollider2D>()->isTrigger(c.trigger);
        auto* log = target->AddComponent<HitLog>();
        ParticleSystem* ps = Weapon(2);
        // Every layer except 9, the layer that the masked case puts its target on.
        ps->collidesWith(LayerMask(~(1u << 9)));
        ps->killOnCollision(c.kill);
        ps->gameObject()->GetComponent<HitLog>()->destroyOther = c.destroyInHook;
        (void)log;
        // Several steps, so that a particle which stays inside the box has the chance to report
        // again and is shown not to.
        Step(4);
        EXPECT_EQ(g_hits, c.hits);
        EXPECT_EQ(ps->particleCount(), c.particlesLeft);
        Object::DestroyImmediate(ps->gameObject());
        // In the destroying case the hook has already deleted the target, and the pointer must not
        // be used again.
        if (!c.destroyInHook) Object::DestroyImmediate(target);
    }
}

} // namespace

namespace {

/// Logs each particle hit it takes part in.
class ParticleHitLog : public Behaviour {
public:
    void OnParticleCollision(GameObject* other) override {
        Log::Info(gameObject()->name() + " particle hit with " + other->name());
    }
};

TEST_F(ParticleHitsTest, AWeaponSceneLogsOneHitPerParticle) {
    auto assets = makeAssets({"ParticleWeapon"});
    std::filesystem::copy_file(std::filesystem::path(GORVA_SOURCE_DIR) /
                                   "tests/engine/render/data/ParticleWeapon.json",
                               assets / "scenes/ParticleWeapon.json");
    RestartWith(assets);
    // The scene refers to this component by its registered name, so the registration has to come
    // before the load.
    TypeRegistry::Component<ParticleHitLog>("ParticleHitLog").Base<Behaviour>();
    SceneManager::LoadFirstScene("ParticleWeapon");
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "ParticleWeapon");
    auto* weapon = GameObject::Find("Weapon")->GetComponent<ParticleSystem>();
    Step(64);
    // Five particles fly up through the glass (another layer) into the monster: five hits, seen from both
    // sides.
    EXPECT_EQ(countLogged("Weapon particle hit with Monster"), 5);
    EXPECT_EQ(countLogged("Monster particle hit with Weapon"), 5);
    EXPECT_EQ(countLogged("hit with Glass"), 0);
    // All five particles were used up by their hits; none passed on beyond the target.
    EXPECT_EQ(weapon->particleCount(), 0);
}

} // namespace
