/*
 * Runs the falling hazards of three related levels, which differ only by a table row. After a
 * short delay a repeating tick drops either a 3D box or a meteor, but only while the hero is
 * moving. A meteor's crash comes back as an event, which sets off an explosion and, if asked for,
 * a crater. BossTime ends the run for good through m_finished.
 */
#include "levels/playground/MeteorGenerator.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/CityPlacing.h"
#include "levels/playground/Krater.h"
#include "levels/playground/Metor.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"

namespace {
// Indexed by the Level value, so the rows must stay in the order of that enum. Each row holds the
// level name, whether the big one uses MeteorTemplate2, and the depth for 3D boxes.
const MeteorGenerator::Row kRows[] = {
    {"Playground_Meteor", false, -5},
    {"Playground_Stone", true, -4},
    {"Playground_Robot", true, -4},
};
constexpr int kBig = 3;
// Ticks come 2 s after Awake and then every 3 s, so at 2, 5, 8 and so on.
constexpr float kArm = 2, kTick = 3, kBigScale = 1.9f;
} // namespace

const MeteorGenerator::Row& MeteorGenerator::Table(Level l) {
    return kRows[static_cast<int>(l)];
}

MeteorGenerator::MeteorGenerator(Level l) : obstacles_3D(CityPlacing::Obstacles3D()), m_level(l) {}

void MeteorGenerator::Awake() {
    CityPlacing::Log(row().levelName, "Start level");
    engine::Ref<MeteorGenerator> self(this);
    GameTweens::DelayedCall(kArm, [self] {
        // BossTime may come within the first 2 s, and this check then keeps the scream and the
        // ticks from starting after Finish.
        if (!self || self->m_finished) return;
        // Started by name, because Finish stops it by the same name.
        if (self->gameObject()->activeInHierarchy()) self->StartCoroutine("MonsterScream");
        self->InvokeRepeating("GenerateLet", 0, kTick);
    });
}

void MeteorGenerator::OnEnable() {
    using D = engine::Delegate<void()>;
    Metor::Crash += Metor::Callback(this, &MeteorGenerator::MeteorCrash);
    PersonageHero::Go += D(this, &MeteorGenerator::Go);
    PersonageHero::Stop += D(this, &MeteorGenerator::Stop);
    PlaygroundController::BossTime += D(this, &MeteorGenerator::Finish);
}

void MeteorGenerator::OnDisable() {
    using D = engine::Delegate<void()>;
    Metor::Crash -= Metor::Callback(this, &MeteorGenerator::MeteorCrash);
    PersonageHero::Go -= D(this, &MeteorGenerator::Go);
    PersonageHero::Stop -= D(this, &MeteorGenerator::Stop);
    PlaygroundController::BossTime -= D(this, &MeteorGenerator::Finish);
}

void MeteorGenerator::Go() {
    // Once finished, a late Go from the hero must not set the level moving again.
    if (!m_finished) isMooved = true;
}

void MeteorGenerator::Stop() {
    if (!m_finished) isMooved = false;
}

void MeteorGenerator::GenerateLet() {
    if (!isMooved) return;
    // Draws until the value differs from the last one, so neither two boxes nor two big meteors
    // come in a row. Line by line, 0 gives a box, 3 the big meteor and the other values a small
    // one.
    while (randomValue == lastRandomValue)
        randomValue = engine::Random::Range(0, 7);
    if (randomValue == 0)
        GenerateBox3D();
    else
        SpawnMeteor();
    // Making the two equal again is what forces a fresh draw on the next tick.
    lastRandomValue = randomValue;
}

void MeteorGenerator::GenerateBox3D() {
    if (engine::GameObject* box =
            CityPlacing::Box3D(obstacles_3D, box_3D_pos.get(), parent.get(), row().depth))
        current3DBox = box;
}

void MeteorGenerator::SpawnMeteor() {
    const bool big = randomValue == kBig;
    // The big one is either the second template at normal size or the first one scaled by 1.9,
    // depending on the row.
    engine::GameObject* tpl = big && row().bigFromTemplate2 ? MeteorTemplate2.get() : MeteorTemplate.get();
    if (!tpl || !MeteorSpawnPosition) return;
    engine::Vector3 at = MeteorSpawnPosition->position();
    float scale = 1;
    if (big && !row().bigFromTemplate2)
        scale = kBigScale;
    else
        at.x += static_cast<float>(engine::Random::Range(-4, 1));
    engine::GameObject* copy = engine::Object::Instantiate(tpl, at, engine::Quaternion::identity());
    if (parent) copy->transform()->SetParent(parent.get(), true);
    if (auto* m = copy->GetComponent<Metor>()) {
        // Init hands over the start height, the ground height and the scale before Fall starts the
        // drop. Without a GroundPos the ground is taken as 0.
        m->Init(at.y, GroundPos ? GroundPos->position().y : 0, scale);
        m->Fall();
    }
    KWB::AudioController::PlaySound("mt_fly", KWB::StreamGroup::FX, 1, false);
}

void MeteorGenerator::MeteorCrash(engine::Transform* tr, float scale, bool crater) {
    CityPlacing::Explode(ExplosionPool, ExplodeIndex, tr, scale);
    // The explosion is requested for each crash, but a crater also needs a template and the
    // crashed transform, whose parent and x it takes over.
    if (!crater || !CraterTemplate || !tr) return;
    engine::GameObject* copy = engine::Object::Instantiate(CraterTemplate.get());
    if (auto* k = copy->GetComponent<Krater>()) k->Appear(tr, GroundPos ? GroundPos->position().y : 0);
}

void MeteorGenerator::Finish() {
    m_finished = true;
    CityPlacing::Log(row().levelName, "Finish level");
    isMooved = false;
    StopCoroutine("MonsterScream");
    // Without a name this cancels all of the generator's repeating calls, here the GenerateLet
    // tick.
    CancelInvoke();
}

void MeteorGenerator::ExitLevel() {
    CityPlacing::Log(row().levelName, "Left level");
}

engine::Routine MeteorGenerator::MonsterScream() {
    return CityPlacing::Roar("big monster3");
}
