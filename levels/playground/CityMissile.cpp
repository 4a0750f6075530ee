/*
 * Decides how a launched missile ends. Taps, collisions and triggers pass the m_out test, then
 * reach DestroySpike, which returns the missile through ReturnSelf and leaves a cloud through
 * Burst. Enabling the object sets m_out and ReturnSelf clears it, so one launch ends once.
 */
#include "levels/playground/CityMissile.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"
#include "levels/playground/PoolReturn.h"

#include <array>

bool CityMissile::IsHeroShot(std::string_view tag) {
    return tag == "Mouses" || tag == "Scream" || tag == "Fire" || tag == "Web" || tag == "Liser";
}

void CityMissile::PlayFx(const char* name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}

void CityMissile::Awake() {
    transf = transform();
    rb = GetComponent<engine::Rigidbody2D>();
    col = GetComponent<engine::CircleCollider2D>();
    ground = engine::GameObject::FindWithTag(groundTag());
}

void CityMissile::OnEnable() {
    m_out = true;
}

// The two pushes add up to (-500, 500 + 500b): b of -0.2 gives (-500, 400) and -0.4 gives (-500,
// 300), so a lower b makes a flatter throw.
void CityMissile::AddForceStrikeBall() {
    static constexpr std::array<float, 3> kB{-0.3f, -0.2f, -0.4f};
    const float b = kB[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    if (!rb) return;
    rb->AddForce(engine::Vector2{0, 1} * 500.f);
    rb->AddForce(engine::Vector2{-1, b} * 500.f);
}

void CityMissile::FallStrike() {
    if (!rb) return;
    rb->gravityScale(1);
    rb->AddForce(engine::Vector2{0, 1} * 50.f);
    rb->AddForce(engine::Vector2{-1, 0} * 200.f);
}

void CityMissile::OnPointerDown(engine::PointerEventData&) {
    if (m_out) Tapped();
}

// The missile goes back before the point is raised, so listeners of the event find it no longer
// out.
void CityMissile::Tapped() {
    DestroySpike("Personage");
    Point();
}

void CityMissile::OnCollisionEnter2D(engine::Collision2D& c) {
    if (m_out && c.gameObject) Touched(c.gameObject);
}

void CityMissile::OnTriggerEnter2D(engine::Collider2D* other) {
    if (m_out && other) Touched(other->gameObject());
}

void CityMissile::Touched(engine::GameObject* other) {
    const std::string& tag = other->tag();
    if (IsHeroShot(tag)) {
        DestroySpike("Personage");
        Point();
    } else if (tag == "Personage") {
        DestroySpike("Personage");
    } else if (tag == "Ground") {
        DestroySpike("Ground");
    }
}

void CityMissile::DestroySpike(const std::string& collisionObj) {
    PlayFx("Space-shap-trash");
    posSplash = transform();
    // Read before the return, so the cloud appears at the burst even if the pool moves the object.
    const engine::Vector3 at = transform()->position();
    // A missile already back stops here and leaves no second cloud.
    if (!ReturnSelf()) return;
    if (collisionObj != "Personage" && collisionObj != "Ground") return;
    engine::GameObject* cloud = Burst(cloudPool(), at, ground ? ground->transform() : nullptr);
    if (cloud && collisionObj == "Ground") cloud->transform()->position(at);
}

// m_out is cleared before the rest, so a contact arriving during the cleanup is ignored. Tweens
// and body are stopped before the pool gets the object, or the next launch would inherit their
// motion.
bool CityMissile::ReturnSelf() {
    if (!m_out) return false;
    m_out = false;
    for (auto& t : m_tweens)
        t.Kill();
    m_tweens.clear();
    if (rb) {
        rb->velocity({0, 0});
        rb->angularVelocity(0);
    }
    PoolReturn::Now(gameObject());
    return true;
}

engine::GameObject* CityMissile::Burst(const char* pool, engine::Vector3 at, engine::Transform* under) {
    engine::GameObject* cloud = PoolManager::GetObject(pool, at);
    splash = cloud;
    if (!cloud) return nullptr;
    if (under) cloud->transform()->SetParent(under, true);
    PoolReturn::Later(cloud, kSplashTime);
    return cloud;
}

void CityMissile::Keep(engine::tween::Tween t) {
    // Finished tweens are dropped on each addition, which keeps the list short during a long
    // flight.
    std::erase_if(m_tweens, [](const engine::tween::Tween& x) { return !x.isActive(); });
    m_tweens.push_back(std::move(t));
}
