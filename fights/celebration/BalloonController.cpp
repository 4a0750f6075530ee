/*
 * Runs a loop of balloons around a fixed pool: a win spawns the first waves, each OnPop shrinks
 * and hides one balloon, and its hiding spawns the next. A balloon is free exactly when its object
 * is inactive, so activation is the only bookkeeping of the pool. poppedCount drives spawnIndex,
 * which picks the wave size. The scene's own Balloons are separate and only sway, restarted
 * through the move flag.
 */
#include "fights/celebration/BalloonController.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/celebration/BalloonCenter.h"
#include "framework/audio/AudioController.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PlaygroundController.h"

namespace {

using PopHandler = engine::Delegate<void(engine::Transform*, bool)>;
using WinHandler = engine::Delegate<void()>;

void EnableCollider(engine::Transform* t, bool on) {
    if (auto* c = t->gameObject()->GetComponent<engine::Collider2D>()) c->enabled(on);
}

} // namespace

void BalloonController::OnEnable() {
    BalloonCenter::OnPop += PopHandler(this, &BalloonController::PopBalloon);
    PlaygroundController::LevelWon += WinHandler(this, &BalloonController::ShowSomeBallons);
    Fight_Controller::LevelWon += WinHandler(this, &BalloonController::ShowSomeBallons);
}

void BalloonController::OnDisable() {
    BalloonCenter::OnPop -= PopHandler(this, &BalloonController::PopBalloon);
    PlaygroundController::LevelWon -= WinHandler(this, &BalloonController::ShowSomeBallons);
    Fight_Controller::LevelWon -= WinHandler(this, &BalloonController::ShowSomeBallons);
}

// A pool already filled in the scene is parked and reused; templates are instantiated only when
// the list is empty. With create_pool off, ShowBallon returns at once and nothing spawns.
void BalloonController::Start() {
    spawnIndex = 0;
    ResetCount();
    if (create_pool) {
        if (!BalloonsPool.empty()) {
            for (auto& b : BalloonsPool) {
                if (!b) continue;
                b->position(kPoolPosition);
                b->gameObject()->SetActive(false);
            }
        } else {
            FillPool();
        }
    }
    for (auto& b : Balloons) {
        if (!b) continue;
        EnableCollider(b.get(), true);
        b->localScale({1, 1, 1});
        b->localPosition({0, 0, 0});
        b->gameObject()->SetActive(true);
    }
    move = true;
}

void BalloonController::ResetCount() {
    poppedCount = 0;
    if (poppedCountLabel) poppedCountLabel->text("");
}

// Picks a random template for each of the poolSize balloons and leaves them inactive, which marks
// them as free. The puff renderers get their sorting layer and order even if there are no
// templates.
void BalloonController::FillPool() {
    std::vector<engine::GameObject*> templates;
    for (auto& t : BalloonTemplates)
        if (t) templates.push_back(t.get());
    if (templates.empty()) {
        engine::Log::Warning("BalloonController: no balloon templates, no balloons");
    } else {
        for (int i = 0; i < poolSize; ++i) {
            auto* tpl = templates[static_cast<std::size_t>(engine::Random::Range(0, int(templates.size())))];
            auto* b = Instantiate(tpl, kPoolPosition, engine::Quaternion::identity(), transform());
            if (!b) continue;
            BalloonsPool.emplace_back(b->transform());
            b->SetActive(false);
        }
    }
    for (auto& p : PoofParticles) {
        if (!p) continue;
        for (auto* r : p->GetComponentsInChildren<engine::Renderer>(true)) {
            r->sortingLayerName("Default");
            r->sortingOrder(6);
        }
    }
}

void BalloonController::Update() {
    if (move) MoveBalloons();
}

// Clearing move first keeps Update from stacking a new shake every frame. A finished five-second
// shake sets it again, so the sway repeats; with no balloon to shake, it stays false.
void BalloonController::MoveBalloons() {
    move = false;
    engine::Ref<BalloonController> self(this);
    for (auto& b : Balloons) {
        if (!b) continue;
        GameTweens::Join(engine::tween::ShakePosition(b.get(), 5, 0.5f, -1, 100)
                             .Snapping(false)
                             .WithEase(engine::tween::Ease::InOutSine)
                             .OnComplete([self] {
                                 if (self) self->move = true;
                             }));
    }
}

void BalloonController::ShowSomeBallons() {
    for (int i = 0; i < 80; ++i)
        ShowBallon(true);
}

void BalloonController::ShowBallon(bool init) {
    if (!create_pool) return;
    // Rebuilt on every step, because balloons have been shown or hidden since the last one. It
    // holds indices into BalloonsPool, not balloons.
    InactiveBalloons.clear();
    for (std::size_t i = 0; i < BalloonsPool.size(); ++i)
        if (BalloonsPool[i] && !BalloonsPool[i]->gameObject()->activeSelf())
            InactiveBalloons.push_back(int(i));
    const std::size_t level =
        std::min<std::size_t>(std::size_t(std::max(spawnIndex, 0)), howMuchToSpawn.size() - 1);
    // The upper bound is exclusive: with the default sizes, level 0 (2) gives one balloon and
    // level 3 (4) gives one to three. An empty size list also gives one, and the test for it keeps
    // level from being used as an index.
    const int n = engine::Random::Range(1, howMuchToSpawn.empty() ? 2 : howMuchToSpawn[level]);
    const int freeCount = int(InactiveBalloons.size());
    for (int k = 0; k < n; ++k) {
        // iterator carries over between calls while the free list changes length, so it may lie
        // past the end and must be checked. With iterator 7 and 5 free, this turn spawns nothing
        // and the next line wraps it to 3.
        if (iterator < freeCount) SpawnBalloon(InactiveBalloons[std::size_t(iterator)], init);
        if (freeCount > 0) iterator = (iterator + 1) % freeCount;
    }
}

void BalloonController::SpawnBalloon(int index, bool init) {
    if (index < 0 || std::size_t(index) >= BalloonsPool.size() || !BalloonsPool[std::size_t(index)]) return;
    engine::Transform* t = BalloonsPool[std::size_t(index)].get();
    const float x = engine::Random::Range(KWB::GetScreen::left(), KWB::GetScreen::right());
    // The first waves start between -11 and -13, later ones between -14 and -16.
    const float y = (init ? -7.f : -10.f) - engine::Random::Range(4.f, 6.f);
    t->rotation(engine::Quaternion::identity());
    t->position({x, y, -1});
    // PopBalloon switched the collider off and shrank the balloon to nothing, so a reused one
    // needs both collider and scale restored.
    EnableCollider(t, true);
    t->gameObject()->SetActive(true);
    t->localScale({2, 2, 0});
    // Drag falls between 4.5 and 10, so balloons move at different speeds.
    if (auto* rb = t->gameObject()->GetComponent<engine::Rigidbody2D>())
        rb->drag(8 + engine::Random::Range(-3.5f, 2.f));
}

void BalloonController::PopBalloon(engine::Transform* balloon, bool destroyer) {
    if (!balloon) return;
    const int last = int(std::min(howMuchToSpawn.size(), poppedBalloons.size())) - 1;
    // Tested before this pop is counted: with a first threshold of 5, the event that arrives when
    // poppedCount is already 5 moves to the next level. Stopping at last keeps the index inside
    // both lists.
    if (spawnIndex < last && poppedCount == poppedBalloons[std::size_t(spawnIndex)]) ++spawnIndex;
    // Off at once, so the balloon cannot be tapped or touch the top again during its 0.11 s of
    // shrinking.
    EnableCollider(balloon, false);
    engine::Ref<BalloonController> self(this);
    engine::Ref<engine::Transform> victim(balloon);
    auto seq = GameTweens::NewSequence();
    // The callback runs later, so it holds refs and checks that controller and balloon still
    // exist. The balloon is deactivated before ShowBallon, which puts it in the free list for that
    // very spawn.
    seq.Append(engine::tween::ShakeScale(balloon, 0.1f, 1, 10, 50))
        .Append(engine::tween::Scale(balloon, engine::Vector3(0, 0, 0), 0.01f))
        .AppendCallback([self, victim, destroyer] {
            if (!self || !self->gameObject()->activeInHierarchy() || !victim) return;
            if (!destroyer) self->PoofEffect(victim->position());
            victim->gameObject()->SetActive(false);
            self->ShowBallon(false);
        });
    if (!destroyer) {
        ++poppedCount;
        if (poppedCountLabel) poppedCountLabel->text(std::to_string(poppedCount));
    }
}

void BalloonController::PoofEffect(engine::Vector3 pos) {
    std::vector<engine::ParticleSystem*> systems;
    for (auto& p : PoofParticles)
        if (p) systems.push_back(p.get());
    const int count = int(systems.size());
    if (count == 0) {
        if (!m_noPuffLogged) engine::Log::Warning("BalloonController: no puff particle systems, no puff");
        m_noPuffLogged = true;
    } else {
        // The start is drawn from 0 to count - 2; a single system is used alone.
        int i = engine::Random::Range(0, count - 1);
        // Steps at most count - 1 times in search of an idle system. If the search ends on one
        // still playing, that one is stopped and moved to the new spot.
        for (int tries = 1; tries < count && systems[std::size_t(i)]->isPlaying(); ++tries)
            i = (i + 1) % count;
        engine::ParticleSystem* puff = systems[std::size_t(i)];
        if (puff->isPlaying()) puff->Stop();
        puff->transform()->position(pos);
        puff->Play();
    }
    if (!levelUpSounds.empty()) {
        const auto& snd = levelUpSounds[std::size_t(engine::Random::Range(0, int(levelUpSounds.size())))];
        KWB::AudioController::PlaySound(snd, KWB::StreamGroup::FX, 1, false);
    }
}

void BalloonController::OnDestroy() {
    for (auto& b : BalloonsPool)
        if (b) Destroy(b->gameObject());
    BalloonsPool.clear();
}
