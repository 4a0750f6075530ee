/*
 * Places the water level's obstacles on a timer that runs only while the hero does. A delayed call
 * starts the run, the hero's Stop and Go events pause and resume it through isMooved, and BossTime
 * ends it for good through m_finished. Update measures the interval and picks between GenerateLet
 * and SetObsticle.
 */
#include "levels/playground/WaterObsticleController.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/CityPlacing.h"
#include "levels/playground/LukScript.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"

namespace {
constexpr const char* kLevel = "Playground_Water";
using D = engine::Delegate<void()>;
} // namespace

WaterObsticleController::WaterObsticleController() : obstacles_3D(CityPlacing::Obstacles3D()) {}

void WaterObsticleController::Awake() {
    CityPlacing::Log(kLevel, "Start level");
    GameTweens::DelayedCall(3, this, &WaterObsticleController::threeSecondCall);
}

void WaterObsticleController::Start() {
    // The rain from the level's first frame, once the scene's sounds are known.
    KWB::Audio::AudioControllerBase::PlayMusic("wt_rain_loop", 1, true);
}

void WaterObsticleController::threeSecondCall() {
    // The run may end within the first 3 s; without this check the late call would start the
    // generator again.
    if (m_finished) return;
    m_goHeard = true;
    // Go is not heard before this moment, so an earlier one cannot start the timer. If the
    // component is disabled right now, m_goHeard makes OnEnable subscribe later.
    if (isActiveAndEnabled()) PersonageHero::Go += D(this, &WaterObsticleController::Go);
    if (gameObject()->activeInHierarchy()) StartCoroutine("MonsterScream");
    // The first obstacle comes at once. The timer starts from zero here, so the next choice falls
    // 3 s later.
    SetObsticle();
    isMooved = true;
}

void WaterObsticleController::OnEnable() {
    PersonageHero::Stop += D(this, &WaterObsticleController::OnStop);
    PlaygroundController::BossTime += D(this, &WaterObsticleController::BreakAllInvoke);
    if (m_goHeard) PersonageHero::Go += D(this, &WaterObsticleController::Go);
}

void WaterObsticleController::OnDisable() {
    PersonageHero::Stop -= D(this, &WaterObsticleController::OnStop);
    PlaygroundController::BossTime -= D(this, &WaterObsticleController::BreakAllInvoke);
    PersonageHero::Go -= D(this, &WaterObsticleController::Go);
}

void WaterObsticleController::OnStop() {
    if (!m_finished) isMooved = false;
}

void WaterObsticleController::Go() {
    if (!m_finished) isMooved = true;
}

void WaterObsticleController::BreakAllInvoke() {
    m_finished = true;
    CityPlacing::Log(kLevel, "Finish level");
    isMooved = false;
    StopCoroutine("MonsterScream");
    CancelInvoke();
}

void WaterObsticleController::ExitLevel() {
    CityPlacing::Log(kLevel, "Left level");
}

void WaterObsticleController::Update() {
    if (!isMooved) return;
    // Despite its name this adds up seconds. A stop freezes the sum without clearing it: halted at
    // 2 s, the next choice comes 1 s after the hero goes on.
    CurrentDistance += static_cast<float>(engine::Time::deltaTime());
    if (CurrentDistance < KranInterval) return;
    CurrentDistance = 0;
    // 0 to 49 out of 0 to 100, that is 50 cases in 101, go to GenerateLet. Two thirds of those
    // place nothing, so a 3D obstacle is tried in about 16.5% of intervals.
    if (engine::Random::Range(0, 101) < 50)
        GenerateLet();
    else
        SetObsticle();
}

void WaterObsticleController::GenerateLet() {
    if (engine::Random::Range(0, 3) == 0) GenerateBox3D();
}

void WaterObsticleController::GenerateBox3D() {
    // The 3D obstacle hangs under parent, the hatches and hydrants under Parent; these are two
    // separate fields.
    engine::GameObject* box = CityPlacing::Box3D(obstacles_3D, box_3D_pos.get(), parent.get(), -4);
    if (!box) return;
    current3DBox = box;
    obstacle3DLast = false;
}

void WaterObsticleController::SetObsticle() {
    // Counts only calls of this method, so 3D obstacles in between do not shift the sequence: 1
    // and 2 give a hatch, 3 a hydrant. It advances even when a missing template or spawn point
    // ends the call below.
    ++index;
    const bool hatch = index % 3 != 0 && !obstacle3DLast;
    chosenTemplate = hatch ? lukTemplate : KranTemplate;
    pos = hatch ? SpawnLukPosition : SpawnKranPosition;
    if (!chosenTemplate || !pos) return;
    engine::GameObject* copy = engine::Object::Instantiate(chosenTemplate.get());
    copy->SetActive(true);
    if (Parent) copy->transform()->SetParent(Parent.get(), true);
    copy->transform()->position(pos->position());
    // Only a hatch gets its depth fixed. The -4 is local to the parent, so it must be set after
    // both the parenting and the world position, which would otherwise overwrite it.
    if (copy->GetComponent<LukScript>()) {
        engine::Vector3 lp = copy->transform()->localPosition();
        lp.z = -4;
        copy->transform()->localPosition(lp);
    }
}

engine::Routine WaterObsticleController::MonsterScream() {
    return CityPlacing::Roar("big monster7");
}
