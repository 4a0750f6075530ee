/*
 * Runs the tornado level's hazards: after a delay of kArm seconds a repeating GenerateLet places
 * boxes and small tornadoes while a coroutine plays the roar. The hero's Stop cancels the
 * repetition and Go starts it afresh, but the roar carries on through both. BossTime ends
 * generator and roar together, and m_finished keeps a late arming call from starting them again.
 */
#include "levels/playground/Playground_tornado_controller.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/audio/AudioController.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/Boxes.h"
#include "levels/playground/CityGenerator.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"

namespace {

using D = engine::Delegate<void()>;

void Play(const std::string& clip, bool loop) {
    KWB::Audio::AudioControllerBase::Play(clip)
        .Group(static_cast<int>(KWB::StreamGroup::FX))
        .Volume(1)
        .Loop(loop)
        .Start();
}

} // namespace

void Playground_tornado_controller::Start() {
    KWB::AnalyticsManager::Log(kLevelName, "Start level");
    Play("tornado 2", true);
    engine::Ref<Playground_tornado_controller> self(this);
    // The controller may be gone or the level over when this fires, hence both checks. Go is
    // subscribed only here, so a Go raised earlier cannot start the generator before the delay is
    // up.
    GameTweens::DelayedCall(kArm, [self] {
        if (!self || self->m_finished) return;
        self->StartCoroutine("MonsterScream");
        self->StartGenerateLet();
        PersonageHero::Go += D(self.get(), &Playground_tornado_controller::OnGo);
    });
}

void Playground_tornado_controller::OnEnable() {
    PersonageHero::Stop += D(this, &Playground_tornado_controller::OnStop);
    PlaygroundController::BossTime += D(this, &Playground_tornado_controller::BreakAllInvoke);
}

void Playground_tornado_controller::OnDisable() {
    PersonageHero::Stop -= D(this, &Playground_tornado_controller::OnStop);
    PersonageHero::Go -= D(this, &Playground_tornado_controller::OnGo);
    PlaygroundController::BossTime -= D(this, &Playground_tornado_controller::BreakAllInvoke);
}

void Playground_tornado_controller::StartGenerateLet() {
    // Clears the running repetition first, so repeated Go events never stack two generators. Each
    // restart waits kFirst seconds again before its first hazard.
    CancelInvoke();
    InvokeRepeating("GenerateLet", kFirst, kTick);
}

void Playground_tornado_controller::OnStop() {
    CancelInvoke();
}

void Playground_tornado_controller::OnGo() {
    StartGenerateLet();
}

void Playground_tornado_controller::GenerateLet() {
    // Once a call has stored its draw in lastRand, the next one redraws until the value differs,
    // so no outcome comes twice running. After a 1, draws of 1, 1, 3 settle on 3, which places
    // nothing and serves as a pause.
    while (rand == lastRand)
        rand = engine::Random::Range(0, 4);
    lastRand = rand;
    switch (rand) {
    case 0:
        GenerateBox3D();
        break;
    case 1:
        GenerateSmallTornado();
        break;
    case 2:
        GenerateBoxesFromTheSky();
        break;
    default:
        break;
    }
}

// Returns null with a warning when the point is unset; callers check the result before using the
// object.
engine::GameObject* Playground_tornado_controller::take(const char* pool, engine::Transform* at) {
    if (!at) {
        engine::Log::Warning(std::string("Playground_tornado_controller: no point to place \"") + pool +
                             "\"");
        return nullptr;
    }
    return PoolManager::GetObject(pool, at->position());
}

void Playground_tornado_controller::GenerateBox3D() {
    if (obstacles_3D.empty()) return;
    const auto& name = obstacles_3D[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(obstacles_3D.size())))];
    engine::GameObject* box = take(name.c_str(), box_3D_pos.get());
    current3DBox = box;
    if (!box) return;
    if (parent) box->transform()->SetParent(parent.get(), true);
    engine::Vector3 lp = box->transform()->localPosition();
    // Set after parenting because kDepth3D is a local depth, measured from the parent.
    lp.z = kDepth3D;
    box->transform()->localPosition(lp);
}

void Playground_tornado_controller::GenerateSmallTornado() {
    Play("tornado 4", false);
    if (bigTornadoColl) bigTornadoColl->enabled(false);
    engine::GameObject* t = take("TornadoSmall", tornadoSmallPos.get());
    currentTornado = t;
    if (t && parent) t->transform()->SetParent(parent.get(), true);
    // Scheduled through GameTweens rather than Invoke, so the CancelInvoke in OnStop does not
    // leave the big tornado's collider switched off.
    GameTweens::DelayedCall(kCollOff, this, &Playground_tornado_controller::EnabledBigTornado);
}

void Playground_tornado_controller::EnabledBigTornado() {
    if (bigTornadoColl) bigTornadoColl->enabled(true);
}

void Playground_tornado_controller::GenerateBoxesFromTheSky() {
    engine::GameObject* box = take("box", boxes_from_the_sky_pos.get());
    currentBox = box;
    if (!box) return;
    if (auto* id = box->GetComponent<BoxId>()) id->SetId(BoxesId::FromSky);
    // The push acts along negative x only, with strength kSkyPush; unlike the other two hazards,
    // this box is not put under parent.
    if (auto* body = box->GetComponent<engine::Rigidbody2D>())
        body->AddForce(engine::Vector2{-1, 0} * kSkyPush);
}

engine::Routine Playground_tornado_controller::MonsterScream() {
    // Whole seconds with an exclusive upper bound, so the first roar comes after 2 or 3 seconds.
    // The interval is then worked out once from the level's length, or from 45 without a
    // controller, and the loop runs until it is stopped by name.
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(2, 4)));
    PlaygroundController* level = PlaygroundController::Instance();
    const float interval = CityGenerator::RoarInterval(level ? level->timeforlevel : 45);
    for (;;) {
        Play("big monster6", false);
        co_await engine::WaitForSeconds(interval);
    }
}

void Playground_tornado_controller::BreakAllInvoke() {
    m_finished = true;
    // Without this, a Go after the end would call StartGenerateLet and bring the hazards back.
    PersonageHero::Go -= D(this, &Playground_tornado_controller::OnGo);
    KWB::AnalyticsManager::Log(kLevelName, "Finish level");
    StopCoroutine("MonsterScream");
    CancelInvoke();
}

void Playground_tornado_controller::ExitLevel() {
    KWB::AnalyticsManager::Log(kLevelName, "Left level");
}
