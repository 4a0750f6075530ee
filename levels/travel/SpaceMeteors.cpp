/*
 * Meteors, the spawner that copies them and the repair kit each look after their own removal, and
 * the shuttle is reached only through its tag. Both contact callbacks of a meteor lead to one
 * handler, and the kit's timer and tap both end in one leaving step. Each of these has a latch, so
 * a second event on the same object changes nothing. The spawner is a coroutine that starts itself
 * again by name, which is also how it is stopped.
 */
#include "levels/travel/SpaceMeteors.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/TouchManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"
#include "levels/travel/ShuttleController.h"
#include "levels/travel/ShuttleGameManager.h"

namespace {

// Looks the shuttle up on each call and gives null when the tagged object or its controller is
// missing, so callers must check.
ShuttleController* Shuttle() {
    engine::GameObject* s = engine::GameObject::FindWithTag("Shuttle");
    return s ? s->GetComponent<ShuttleController>() : nullptr;
}

} // namespace

void MeteorController::Start() {
    index = 0;
    rb2d = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    const float s = engine::Random::Range(0.2f, 1.2f);
    const float speed = engine::Random::Range(-3.f, -1.f);
    // Start and end scale are drawn independently: 0.3 to 1.1 grows over the 3 s tween, while 1.1
    // to 0.6 shrinks.
    const float e = engine::Random::Range(0.5f, 1.2f);
    const float angle = engine::Random::Range(0.f, 90.f);
    if (rb2d) rb2d->velocity({speed, 0});
    const engine::Vector3 euler = transform()->eulerAngles();
    transform()->eulerAngles({euler.x, euler.y, angle});
    // Depth 1, not 0: a flat scale would leave the transform without an inverse.
    transform()->localScale({s, s, 1});
    GameTweens::Join(engine::tween::Scale(transform(), engine::Vector3{e, e, e}, 3));
}

void MeteorController::Update() {
    if (pointTodestroy && transform()->position().x <= pointTodestroy->position().x)
        engine::Object::Destroy(gameObject());
}

void MeteorController::OnCollisionEnter2D(engine::Collision2D& c) {
    touched(c.gameObject);
}

void MeteorController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) touched(other->gameObject());
}

void MeteorController::touched(engine::GameObject* other) {
    if (m_hit || !other || !other->CompareTag("Shuttle")) return;
    // Latched before the damage call, so one meteor costs the shuttle one hit even if it reports
    // both a collision and a trigger.
    m_hit = true;
    if (auto* s = other->GetComponent<ShuttleController>()) s->Damage();
    if (explosion)
        engine::Object::Instantiate(explosion->gameObject(), transform()->position(),
                                    engine::Quaternion::identity());
    engine::Object::Destroy(gameObject());
}

void MeteorController::Explosion() {
    PoolManager::GetObject("HitFireBallSmall", transform()->position());
    engine::Object::Destroy(gameObject());
}

void MeteorSpawner::Start() {
    StartCoroutine("SpawnMeteorCo");
}

void MeteorSpawner::StopSpawn() {
    StopCoroutine("SpawnMeteorCo");
}

// The first meteor comes at once, then one per wait. A missing point, an empty list or a null
// template skips only that round, because the wait and restart lie outside the checks.
engine::Routine MeteorSpawner::SpawnMeteorCo() {
    if (topPoint && bottomPoint && !meteorController.empty()) {
        const float y = engine::Random::Range(bottomPoint->position().y, topPoint->position().y);
        // The list size is the upper bound, so the index is valid only because the integer Range
        // leaves that bound out: three templates give 0, 1 or 2.
        const int i = engine::Random::Range(0, static_cast<int>(meteorController.size()));
        if (const auto& t = meteorController[static_cast<std::size_t>(i)])
            engine::Object::Instantiate(t->gameObject(), {topPoint->position().x, y, -9.36f},
                                        engine::Quaternion::identity());
    }
    co_await engine::WaitForSeconds(spawnSpeed);
    StartCoroutine("SpawnMeteorCo");
}

void Heal::Start() {
    timer = 0;
    animator = GetComponent<engine::Animator>();
    if (animator) {
        animator->SetTrigger("ShowUp");
        animator->SetTrigger("Idle");
    }
}

void Heal::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= 4) leave();
}

void Heal::OnEnable() {
    engine::gestures::TouchManager::OnSimpleTap +=
        engine::Delegate<void(const engine::gestures::Gesture&)>(this, &Heal::OnTap);
}

void Heal::OnDisable() {
    // The delegate must be built from the same object and method as in OnEnable, or the
    // subscription would not be found and would stay behind.
    engine::gestures::TouchManager::OnSimpleTap -=
        engine::Delegate<void(const engine::gestures::Gesture&)>(this, &Heal::OnTap);
}

void Heal::OnTap(const engine::gestures::Gesture& g) {
    if (m_left) return;
    const engine::Vector3 p = g.GetTouchToWorldPoint(0);
    bool picked = false;
    // Looks through everything under the finger, so the kit is found even when another collider
    // overlaps it. Acting waits until the loop is over.
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({p.x, p.y}))
        if (c && c->gameObject() == gameObject()) picked = true;
    if (!picked) return;
    if (ShuttleController* s = Shuttle()) s->Heal_();
    leave();
}

// Reached from both the timeout and the tap; the latch makes the spawn flag clear once, and OnTap
// tests it too, so a kit that has left cannot heal.
void Heal::leave() {
    if (m_left) return;
    m_left = true;
    if (ShuttleGameManager* game = ShuttleGameManager::Instance()) game->HealSpawned(false);
    engine::Object::Destroy(gameObject());
}
