/*
 * Spawns the spider level's obstacles from Update(), whose clocks count only while isMooved is
 * set. Each full small interval ends in SetObsticle() or GenerateBox3D(). The flags bigSpiderLast
 * and obstacle3DLast carry the last outcome into the next choice, so a big spider and a 3D
 * obstacle do not follow each other directly. Events from the hero and the run switch the clocks
 * on and off, and Finish() locks them off.
 */
#include "levels/playground/SpiderController.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/ui/GetScreen.h"
#include "levels/playground/CityPlacing.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/SpiderScr.h"

namespace {
constexpr const char* kLevel = "Playground_Spiders";
} // namespace

SpiderController::SpiderController() : obstacles_3D(CityPlacing::Obstacles3D()) {}

void SpiderController::Awake() {
    CityPlacing::Log(kLevel, "Start level");
    SetObsticle();
}

void SpiderController::OnEnable() {
    using D = engine::Delegate<void()>;
    SpiderScr::Crash += SpiderScr::Callback(this, &SpiderController::SpiderCrash);
    PersonageHero::Stop += D(this, &SpiderController::OnStop);
    PersonageHero::Go += D(this, &SpiderController::Go);
    PlaygroundController::BossTime += D(this, &SpiderController::Finish);
}

void SpiderController::OnDisable() {
    using D = engine::Delegate<void()>;
    SpiderScr::Crash -= SpiderScr::Callback(this, &SpiderController::SpiderCrash);
    PersonageHero::Stop -= D(this, &SpiderController::OnStop);
    PersonageHero::Go -= D(this, &SpiderController::Go);
    PlaygroundController::BossTime -= D(this, &SpiderController::Finish);
}

void SpiderController::OnStop() {
    if (!m_finished) isMooved = false;
}

void SpiderController::Go() {
    // m_finished keeps a late Go from starting the clocks again after Finish().
    if (!m_finished) isMooved = true;
}

void SpiderController::Finish() {
    m_finished = true;
    CityPlacing::Log(kLevel, "Finish level");
    isMooved = false;
}

void SpiderController::ExitLevel() {
    CityPlacing::Log(kLevel, "Left level");
}

void SpiderController::Update() {
    if (!isMooved) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    CurrentDistance += dt;
    CurrentBigDistance += dt;
    if (CurrentDistance < SmallInterval) return;
    CurrentDistance = 0;
    if (engine::Random::Range(0, 101) < 50)
        GenerateLet();
    else
        SetObsticle();
}

void SpiderController::GenerateLet() {
    if (bigSpiderLast)
        SetObsticle();
    else
        GenerateBox3D();
}

void SpiderController::GenerateBox3D() {
    engine::GameObject* box = CityPlacing::Box3D(obstacles_3D, box_3D_pos.get(), parent.get(), -5);
    // With no box placed, obstacle3DLast stays as it was and the next try comes after another full
    // SmallInterval.
    if (!box) return;
    current3DBox = box;
    obstacle3DLast = true;
}

void SpiderController::SetObsticle() {
    if (!SpiderTemplate || !WebTemplate || !SpawnPosition) return;
    engine::GameObject* spider = engine::Object::Instantiate(SpiderTemplate.get());
    engine::GameObject* web = engine::Object::Instantiate(WebTemplate.get());
    const engine::Vector3 at = SpawnPosition->position();
    float scale;
    // With the default 3 and 5, the spawns at 0 and 3 s are small and the one at 6 s is the first
    // that can be big. If a 3D obstacle came last, this spider is small and clears the flag, while
    // the big clock keeps counting.
    if (CurrentBigDistance >= BigInterval && !obstacle3DLast) {
        scale = engine::Random::Range(0.7f, 0.85f);
        CurrentBigDistance = 0;
        bigSpiderLast = true;
    } else {
        scale = engine::Random::Range(0.35f, 0.5f);
        bigSpiderLast = false;
        obstacle3DLast = false;
    }
    CurrentDistance = 0;
    for (engine::GameObject* g : {spider, web})
        g->transform()->localScale({scale, scale, scale});
    // The position is set before SetParent(), which keeps the world position, so the parent's own
    // offset does not shift the spider.
    spider->transform()->position(at);
    if (parent) spider->transform()->SetParent(parent.get(), true);
    // The web shares the spider's x and z but starts at the top edge of the screen.
    web->transform()->position({at.x, KWB::GetScreen::top(), at.z});
    if (parent) web->transform()->SetParent(parent.get(), true);
    web->SetActive(true);
    spider->SetActive(true);
}

void SpiderController::SpiderCrash(engine::Transform* tra, float scale) {
    CityPlacing::Explode(ExplosionPool, ExplodeIndex, tra, scale);
}
