/*
 * Runs a city level's obstacle ticks and the monster's roar from the table row of its family.
 * Awake schedules threeSecondCall, which starts the roar and, by lifecycle kind, the ticks and the
 * hero subscription. Each tick enters GenerateLet, which draws an outcome and either places a 3D
 * box here or hands the value to the leaf's Place. Two flags tie the callbacks together:
 * m_finished shuts out late ones after BossTime, and m_goHeard carries the Go subscription across
 * a disable and enable.
 */
#include "levels/playground/CityGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioController.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"

#include <algorithm>

namespace {

using O = CityGenerator::Outcome;
using L = CityGenerator::Lifecycle;
constexpr O Box = O::Box3D, None = O::Nothing;

// Table indexes this array by the numeric value of Family, so the rows must stay in the order of
// that enum. Repeated entries act as weights: Playground_Brown draws a thrown spike on 5 of 8
// values, and Playground_Cloud places nothing on 2 of 7.
const CityGenerator::Row kRows[] = {
    {"Playground_Brown",
     L::Pausing,
     "big monster2",
     {Box, Box, Box, O::ThrownSpike, O::ThrownSpike, O::ThrownSpike, O::ThrownSpike, O::ThrownSpike},
     -3},
    {"Playground_Clesh",
     L::Pausing,
     "big monster2",
     {Box, Box, Box, O::Egg, O::Egg, Box, O::Egg, O::Egg},
     -3},
    {"Playground_Cloud",
     L::Restarting,
     "big monster1",
     {O::StrikeBall, O::StrikeBall, O::StrikeBall, O::Strike, Box, None, None},
     -3},
    {"Playground_Flower",
     L::Steady,
     "big monster2",
     {Box, Box, Box, O::Pole, O::SpikeBall, Box, O::ThrownSpike, O::ThrownSpike},
     -5},
    {"Playground_Orange",
     L::Pausing,
     "big monster2",
     {Box, Box, Box, O::ThrownSpike, O::ThrownSpike, Box, O::SkyDrop, O::SkyDrop},
     -5},
    {"Playground_Osa",
     L::Steady,
     "big monster2",
     {O::LittleOsa, O::LittleOsa, O::LittleOsa, O::LittleOsa, Box, Box},
     -4},
    {"Playground_Slime",
     L::LampPosts,
     "big monster4",
     {Box, Box, Box, O::SlimeBall, O::SlimeBall, O::SlimeBall, O::SlimeBall, O::SlimeBall},
     -5},
    {"Playground_Slug",
     L::Pausing,
     "big monster2",
     {Box, Box, Box, O::ThrownSpike, O::ThrownSpike, Box, O::SkyDrop, O::SkyDrop},
     -4},
};

constexpr float kThreeSeconds = 3, kRestart = 2.5f, kTick = 5, kPausingFirst = 3, kLampTick = 10;

} // namespace

const CityGenerator::Row& CityGenerator::Table(Family f) {
    return kRows[static_cast<int>(f)];
}

// The division is on whole numbers before the floor of 1 applies: 45 gives 15, 50 gives 16, and 2
// gives 0, raised to 1. The floor keeps the endless roar loop from waiting zero seconds.
float CityGenerator::RoarInterval(int timeforlevel) {
    return static_cast<float>(std::max(1, timeforlevel / 3));
}

void CityGenerator::Start() {
    KWB::AnalyticsManager::Log(row().levelName, "Start level");
}

// Only the pausing kind ticks from here; its first tick falls due 3 s later, about when
// threeSecondCall runs. The other kinds get their ticks in that call.
void CityGenerator::Awake() {
    if (row().kind == Lifecycle::Pausing) StartGenerateLet();
    GameTweens::DelayedCall(kThreeSeconds, this, &CityGenerator::threeSecondCall);
}

// BossTime may come before this call, hence the first test. An inactive object gets no roar, but
// the branch for its kind still runs.
void CityGenerator::threeSecondCall() {
    if (m_finished) return;
    if (gameObject()->activeInHierarchy()) StartCoroutine("MonsterScream");
    switch (row().kind) {
    case Lifecycle::Pausing:
        subscribeGo();
        break;
    case Lifecycle::Steady:
        StartGenerateLet();
        break;
    case Lifecycle::Restarting:
        StartGenerateLet();
        subscribeGo();
        break;
    case Lifecycle::LampPosts:
        StartGenerateLet();
        break;
    }
}

// The flag makes the subscription happen once. When the component is disabled at this moment only
// the flag is set, and the next OnEnable adds the handler.
void CityGenerator::subscribeGo() {
    if (m_goHeard) return;
    m_goHeard = true;
    if (isActiveAndEnabled()) PersonageHero::Go += engine::Delegate<void()>(this, &CityGenerator::MonsterGo);
}

void CityGenerator::OnEnable() {
    using D = engine::Delegate<void()>;
    PlaygroundController::BossTime += D(this, &CityGenerator::BreakAllInvoke);
    if (row().kind == Lifecycle::LampPosts) {
        SubscribeLeaf();
        return;
    }
    PersonageHero::Stop += D(this, &CityGenerator::MonsterStop);
    // A steady level subscribes from its first enabling, though MonsterGo then falls to its
    // default branch and does nothing.
    if (row().kind == Lifecycle::Steady) m_goHeard = true;
    if (m_goHeard) PersonageHero::Go += D(this, &CityGenerator::MonsterGo);
}

// Takes the same lamp-post branch as OnEnable so that each kind drops what it added. m_goHeard is
// kept, so a later OnEnable restores the Go handler.
void CityGenerator::OnDisable() {
    using D = engine::Delegate<void()>;
    PlaygroundController::BossTime -= D(this, &CityGenerator::BreakAllInvoke);
    if (row().kind == Lifecycle::LampPosts) {
        UnsubscribeLeaf();
        return;
    }
    PersonageHero::Stop -= D(this, &CityGenerator::MonsterStop);
    PersonageHero::Go -= D(this, &CityGenerator::MonsterGo);
}

void CityGenerator::StartGenerateLet() {
    // Pending repeats go first, so a restart replaces the running ticks instead of doubling them.
    // A pausing level restarted at 10 s ticks at 13, 18 and 23 s.
    CancelInvoke();
    switch (row().kind) {
    case Lifecycle::Pausing:
        InvokeRepeating("GenerateLet", kPausingFirst, kTick);
        break;
    case Lifecycle::Steady:
    case Lifecycle::Restarting:
        InvokeRepeating("GenerateLet", 0, kTick);
        break;
    case Lifecycle::LampPosts:
        InvokeRepeating("GenerateLampPosts", 0, kLampTick);
        InvokeRepeating("GenerateLet", 0, kTick);
        break;
    }
}

void CityGenerator::MonsterStop() {
    if (m_finished) return;
    switch (row().kind) {
    case Lifecycle::Pausing:
        // mooved begins as true to match the ticks started in Awake. A second Stop in a row
        // therefore changes nothing, and a Go without an earlier Stop does not reset the rhythm.
        if (!mooved) return;
        CancelInvoke();
        mooved = false;
        break;
    case Lifecycle::Restarting:
        CancelInvoke();
        break;
    default:
        break;
    }
}

void CityGenerator::MonsterGo() {
    if (m_finished) return;
    switch (row().kind) {
    case Lifecycle::Pausing:
        if (mooved) return;
        StartGenerateLet();
        mooved = true;
        break;
    case Lifecycle::Restarting:
        restartLater();
        break;
    default:
        break;
    }
}

// The level may end or the object may be destroyed during the 2.5 s wait, so the call holds a Ref
// and tests both when it fires.
void CityGenerator::restartLater() {
    engine::Ref<CityGenerator> self(this);
    GameTweens::DelayedCall(kRestart, [self] {
        if (self && !self->m_finished) self->StartGenerateLet();
    });
}

void CityGenerator::BreakAllInvoke() {
    // A threeSecondCall or restart still waiting in the tween group tests this flag when it fires,
    // so neither can start new ticks after the end.
    m_finished = true;
    KWB::AnalyticsManager::Log(row().levelName, "Finish level");
    StopCoroutine("MonsterScream");
    CancelInvoke();
}

void CityGenerator::ExitLevel() {
    KWB::AnalyticsManager::Log(row().levelName, "Left level");
}

// The interval is worked out once, after the first wait, so a later change of timeforlevel has no
// effect on it. With 45 s the clip plays after 2 or 3 s and then every 15 s. The loop has no exit
// of its own; BreakAllInvoke stops it by name.
engine::Routine CityGenerator::MonsterScream() {
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(2, 4)));
    PlaygroundController* level = PlaygroundController::Instance();
    if (!level) engine::Log::Warning("CityGenerator: no level controller, the roar uses a 45 s level");
    const float interval = RoarInterval(level ? level->timeforlevel : 45);
    const std::string clip = row().roar;
    for (;;) {
        KWB::Audio::AudioControllerBase::Play(clip)
            .Group(static_cast<int>(KWB::StreamGroup::FX))
            .Volume(1)
            .Loop(false)
            .Start();
        co_await engine::WaitForSeconds(interval);
    }
}

void CityGenerator::GenerateLet() {
    const auto& draw = row().draw;
    // The upper bound is exclusive, so a row of 8 values draws 0 to 7. The range follows the row's
    // size, which lets rows differ in length.
    const Outcome o = draw[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(draw.size())))];
    if (o == Outcome::Box3D)
        GenerateBox3D();
    else if (o != Outcome::Nothing)
        Place(o);
}

void CityGenerator::GenerateBox3D() {
    // An empty list has no valid index to draw, so the tick passes without a box.
    if (obstacles_3D.empty()) return;
    const auto& name = obstacles_3D[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(obstacles_3D.size())))];
    engine::GameObject* box = Take(name.c_str(), box_3D_pos.get());
    if (!box) return;
    // Stored only after a successful take; a failed one leaves the previous box here.
    current3DBox = box;
    Attach(box, row().depth);
}

engine::GameObject* CityGenerator::Take(const char* name, engine::Transform* at) {
    if (!at) {
        engine::Log::Warning(std::string("CityGenerator: no point to place \"") + name + "\"");
        return nullptr;
    }
    return PoolManager::GetObject(name, at->position());
}

void CityGenerator::PlayFx(const char* name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}

// The parent must be set before the depth, because z is local to it: setting z first would let the
// reparenting, which keeps the world position, change it again. With setZ false the object stays
// where it was in the world.
void CityGenerator::Attach(engine::GameObject* obj, float z, bool setZ) {
    if (parent) obj->transform()->SetParent(parent.get(), true);
    if (!setZ) return;
    engine::Vector3 p = obj->transform()->localPosition();
    p.z = z;
    obj->transform()->localPosition(p);
}
