/*
 * Builds a whole fight around one monster so that tests can drive its attacks by hand. `Make` is
 * the entry: it starts the fight, puts the monster together on an inactive object, collects pool
 * templates in `m_parts`, builds the pools from them in one go, adds what the particular monster
 * needs, and only then hands the object to the fight and steps a frame. That order lets the first
 * frame find every part in place. Afterwards `m` and `skel` point at the current monster, and its
 * attack timer is off unless the caller asked for rolls.
 */
#pragma once
// A one-monster fight with one of the fourteen family monsters on its figure: a skeleton holding every
// animation the rows name, two shot templates ("Shot1", "Shot2": weightless bodies of mass 1), the shot and
// stream points, every stream and splash pool, and for the cloud, flower and spider their small cloud, vine
// and web (each inactive, as a scene holds them).
#include "FightFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/BrownMonster_fight_controller.h"
#include "fights/boss_fight/C_SmallCloud.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/CleshMonster_fight_controller.h"
#include "fights/boss_fight/CloudMonster_fight_controller.h"
#include "fights/boss_fight/FlowerMonster_fight_controller.h"
#include "fights/boss_fight/LavaMonster_fight_controller.h"
#include "fights/boss_fight/OrangeMonster_fight_controller.h"
#include "fights/boss_fight/OsaMonster_fight_controller.h"
#include "fights/boss_fight/RobotMonster_fight_controller.h"
#include "fights/boss_fight/SlimeMonster_fight_controller.h"
#include "fights/boss_fight/SlugMonster_fight_controller.h"
#include "fights/boss_fight/SpiderMonster_fight_controller.h"
#include "fights/boss_fight/StoneMonster_fight_controller.h"
#include "fights/boss_fight/TornadoMonster_fight_controller.h"
#include "fights/boss_fight/WaterMonst_fight_controller.h"
#include "fights/boss_fight/Web.h"
#include "fights/boss_fight/webMoved.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/localization/InitLocalization.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fights_test {

// Besides the streams this holds the two splashes, "SpikyExplosion" for a broken vine and
// "Hit_Electric" for a pressed small cloud. `Make` declares them for any monster, so a test can
// name one in `skipPool` to see how the monster copes without it.
inline const char* const kStreamPools[] = {"FireStream",     "SmokeStream",  "StandStormCollision",
                                           "SlimeStream",    "SlugStream",   "WaterStream",
                                           "OsaStream",      "OrangeStream", "Lighting",
                                           "SpikyExplosion", "Hit_Electric"};

/// A skeleton with every animation of the family, each half a second long.
inline std::shared_ptr<engine::SkeletonData> FamilySkeleton() {
    // Names that differ only in case or spelling ("idel", "idle", "Idle") are separate clips,
    // since the tests compare the playing name exactly. A monster that gets a new animation needs
    // its name added here.
    const char* names[] = {"reaction",  "attack",    "idel2", "hit",       "huk_superhit",   "talk",
                           "idel",      "walk",      "ataka", "ataka1",    "ataka2",         "ataka3",
                           "Ataka_1",   "Ataka_2.2", "idle",  "Idle",      "Idle_1",         "Idle_2",
                           "idle_talk", "Idle_talk", "hit_1", "hit_2",     "hit2",           "hit_superhuk",
                           "poxodka",   "Poxodka",   "welk",  "Klesh_Agr", "Klesh_Run_Forw", "M_muha plyuet5",
                           "muha beg k"};
    nlohmann::json anims = nlohmann::json::array();
    for (const char* n : names)
        anims.push_back({{"name", n}, {"duration", 0.5}});
    // The extra pair of braces round the bone matters: with one pair fewer, nlohmann::json would
    // read the bones as an object with the key "name" and not as an array holding one bone.
    nlohmann::json j = {
        {"skeleton", {{"bones", {{{"name", "root"}}}}, {"animations", anims}, {"defaultAnimation", "idel"}}}};
    return engine::SkeletonData::FromJson(j, "family");
}

class MonsterFamilyFixture : public FightFixture {
protected:
    /// The fight against `boss`, started; its rolls stay off unless `rolls`.
    MonsterFightFamily* Make(Bosses boss, bool heroWon = false, bool rolls = false) {
        KWB::Localization::InitLocalization::Init(); // the sounds by name, as after the first scene
        // Set before the fight and the monster exist, so that both can already see the earlier
        // victory when they start.
        game->hero_is_win = heroWon;
        MakeFight(Heroes::SuperGorva, boss);
        GameObject* g = GameObject::Create("Monster");
        // Held inactive so that the monster does not start half wired. Nothing in this method
        // switches it on again: that is left to the fight, which gets it as its Boss below.
        g->SetActive(false);
        g->transform()->position({6, 0, 0});
        g->AddComponent<engine::BoxCollider2D>()->size({2, 2});
        skel = g->AddComponent<engine::SkeletonAnimation>();
        skel->SetSkeletonData(FamilySkeleton());
        // `m` has to be set before `Satellites` runs, as that method chooses what to build by the
        // type of `m`.
        m = AddMonster(g, boss);
        m->animator = skel;
        m->start_pos = Point("ShotStart", {5, 1, 0});
        m->startPosStream = Point("StreamStart", {4, 0, 0});
        m->TemplateBulletName1 = Shot("Shot1");
        m->TemplateBulletName2 = Shot("Shot2");
        // `skipPool` is a std::string, so this compares the text and not the pointers. It keeps
        // its value after `Make`, so a test that builds several fights sets it anew for each.
        for (const char* pool : kStreamPools)
            if (pool != skipPool) Pooled(GameObject::Create(pool));
        // Takes the whole list at once, so both shots and the streams must have gone through
        // `Pooled` by now.
        PoolManager::Initialize(m_parts);
        Satellites(boss);
        fight->Boss = g;
        Step();
        // Comes after the Step because the monster sets its timer as it starts; before that there
        // would be nothing to cancel.
        if (!rolls) m->CancelInvoke("GoBullet");
        return m;
    }

    // Each member of the family needs its case here. Without one the result is null, and `Make`
    // uses it at once.
    MonsterFightFamily* AddMonster(GameObject* g, Bosses boss) {
        switch (boss) {
        case Bosses::LavaMonster:
            return g->AddComponent<LavaMonster_fight_controller>();
        case Bosses::WaterMonster:
            return g->AddComponent<WaterMonst_fight_controller>();
        case Bosses::SpiderMonster:
            return g->AddComponent<SpiderMonster_fight_controller>();
        case Bosses::TornadoMonster:
            return g->AddComponent<TornadoMonster_fight_controller>();
        case Bosses::CloudMonster:
            return g->AddComponent<CloudMonster_fight_controller>();
        case Bosses::SlimeMonster:
            return g->AddComponent<SlimeMonster_fight_controller>();
        case Bosses::FlowerMonster:
            return g->AddComponent<FlowerMonster_fight_controller>();
        case Bosses::CleshMonster:
            return g->AddComponent<CleshMonster_fight_controller>();
        case Bosses::OsaMonster:
            return g->AddComponent<OsaMonster_fight_controller>();
        case Bosses::StoneMonster:
            return g->AddComponent<StoneMonster_fight_controller>();
        case Bosses::BrownMonster:
            return g->AddComponent<BrownMonster_fight_controller>();
        case Bosses::SlugMonster:
            return g->AddComponent<SlugMonster_fight_controller>();
        case Bosses::RobotMonster:
            return g->AddComponent<RobotMonster_fight_controller>();
        case Bosses::OrangeMonster:
            return g->AddComponent<OrangeMonster_fight_controller>();
        }
        return nullptr;
    }

    void Satellites(Bosses boss) {
        if (auto* w = dynamic_cast<WaterMonst_fight_controller*>(m))
            w->posForBullet = Point("Icicle", {5, 2, 0});
        // The monster brings out a copy of this template, which flies to x -4, strikes from there
        // and leaves towards x -15.
        if (auto* c = dynamic_cast<CloudMonster_fight_controller*>(m)) {
            GameObject* small = GameObject::Create("SmallCloud");
            small->SetActive(false);
            small->AddComponent<engine::BoxCollider2D>()->size({1, 1});
            small->AddComponent<C_SmallCloud>();
            c->cloud = small;
            c->startCloudSmallPos = Point("CloudIn", {-4, 4, 0});
            c->stopCloudSmallPos = Point("CloudOut", {-15, 4, 0});
        }
        if (auto* f = dynamic_cast<FlowerMonster_fight_controller*>(m)) {
            GameObject* vine = GameObject::Create("Vine");
            vine->SetActive(false);
            // Start and end lie 24 units apart on one height, a distance the vine tests turn into
            // seconds.
            vine->transform()->position({4, -2, 0});
            Sensor(vine);
            vine->AddComponent<C_StripMove>()->endPos = Point("VineEnd", {-20, -2, 0});
            f->strip = vine;
        }
        if (auto* s = dynamic_cast<SpiderMonster_fight_controller*>(m)) {
            GameObject* web = GameObject::Create("Web");
            // Visible from the start only if the hero has already won. In that fight the monster
            // is expected to hide the web, which a web that began inactive could not show.
            web->SetActive(boss == Bosses::SpiderMonster && game->hero_is_win);
            web->AddComponent<Web>();
            web->AddComponent<engine::Animator>();
            // The moving part is the web's first child; tests reach it with `GetChild(0)`, so
            // nothing may be put in front of it.
            GameObject* moving = GameObject::Create("Moving", web->transform(), true);
            moving->transform()->position({2, 0, 0});
            Sensor(moving);
            moving->AddComponent<webMoved>();
            s->web = web;
        }
    }

    /// A unit trigger on a kinematic body.
    static void Sensor(GameObject* g) {
        // The trigger reports a contact without pushing the other object, and the kinematic body
        // lets physics notice it while gravity leaves it in place.
        auto* c = g->AddComponent<engine::BoxCollider2D>();
        c->size({1, 1});
        c->isTrigger(true);
        g->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    }
    static engine::Transform* Point(const std::string& name, Vector3 at) {
        GameObject* p = GameObject::Create(name);
        p->transform()->position(at);
        return p->transform();
    }
    /// A pool template; the pools are built once all are declared.
    GameObject* Pooled(GameObject* t, int count = 2) {
        // The template's name becomes the pool's key, the one `Out` and `PoolManager::GetObject`
        // are asked with. Two objects by default are enough for two streams out at once.
        t->SetActive(false);
        m_parts.push_back({t->name(), t->AddComponent<PoolObject>(), count, nullptr});
        return t;
    }
    GameObject* Shot(const std::string& name) {
        GameObject* t = GameObject::Create(name);
        auto* body = t->AddComponent<engine::Rigidbody2D>();
        // Without gravity and with mass 1 the speed after a throw is just force times step: -1200
        // for 0.02 s gives -24. The throw test depends on both settings.
        body->gravityScale(0);
        body->mass(1);
        return Pooled(t);
    }
    /// Whether `name` plays now; a clip the game's data does not hold yet counts as playing.
    static bool Sounding(const std::string& name) {
        // Looks only for .ogg and .wav directly in this folder. As an absent clip answers true, a
        // check that a sound is silent has to ask `IsSoundPlaying` itself.
        const auto dir = sourceAssets() / "Resources/Sounds/NonLanguage";
        if (!std::filesystem::exists(dir / (name + ".ogg")) &&
            !std::filesystem::exists(dir / (name + ".wav")))
            return true;
        return KWB::Audio::AudioControllerBase::IsSoundPlaying(name);
    }
    std::string current() const {
        auto e = skel->animationState().GetCurrent(0);
        return e ? e->animationName() : "";
    }

    /// A pool the next Make leaves out.
    std::string skipPool;
    MonsterFightFamily* m = nullptr;
    engine::SkeletonAnimation* skel = nullptr;
};

} // namespace fights_test
