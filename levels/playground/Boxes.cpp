/*
 * Runs pooled boxes and small tornadoes through repeated uses, with m_out as the guard in both
 * classes. OnEnable sets it, and burst or giveBack clears it before any other work, so a second
 * tap, contact or event in the same use does nothing. In both, the position is read before the
 * object goes back, because the crash effect is placed there afterwards. Pending tweens are killed
 * on return so that they can't act on the next use.
 */
#include "levels/playground/Boxes.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/CityMissile.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/PoolReturn.h"

#include <array>

namespace {

void Fx(const char* name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}

struct Push {
    float up, left;
};
constexpr std::array<Push, 3> kPushes{{{900, 1000}, {500, 1300}, {100, 1000}}};

} // namespace

// A box without a BoxId counts as FromSky, so it bursts on the street and the big tornado doesn't
// lift it.
BoxesId Box_controller::id() const {
    const auto* b = GetComponent<BoxId>();
    return b ? b->GetId() : BoxesId::FromSky;
}

void Box_controller::Start() {
    transf = transform();
    rb = GetComponent<engine::Rigidbody2D>();
    col = GetComponent<engine::BoxCollider2D>();
    ground = engine::GameObject::FindWithTag("Ground");
}

void Box_controller::OnEnable() {
    m_out = true;
}

void Box_controller::OnDisable() {
    killTweens();
}

void Box_controller::killTweens() {
    for (auto& t : m_tweens)
        t.Kill();
    m_tweens.clear();
}

void Box_controller::OnPointerDown(engine::PointerEventData&) {
    if (burst()) ShotInBox();
}

void Box_controller::OnCollisionEnter2D(engine::Collision2D& c) {
    if (c.gameObject) touched(c.gameObject);
}

void Box_controller::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) touched(other->gameObject());
}

// The id decides two cases: an OnGround box has to ignore the street it stands on, and only such a
// box is lifted.
void Box_controller::touched(engine::GameObject* other) {
    if (!m_out) return;
    const std::string& tag = other->tag();
    if (CityMissile::IsHeroShot(tag)) {
        if (burst()) ShotInBox();
    } else if (tag == "Personage") {
        DestroyBox();
    } else if (tag == "Ground" && id() == BoxesId::FromSky) {
        DestroyBox();
    } else if (tag == "Tornado" && id() == BoxesId::OnGround) {
        Move(other);
    }
}

void Box_controller::DestroyBox() {
    burst();
}

// True only for the call that ends this use, even if no crash effect was available; callers raise
// ShotInBox on that result, so one box can't give two points.
bool Box_controller::burst() {
    if (!m_out) return false;
    m_out = false;
    Fx("mt_boom_big");
    posSplash = transform();
    const engine::Vector3 at = transform()->position();
    killTweens();
    if (rb) {
        // Clears the motion left by a fall or a fling, which the pooled body would otherwise carry
        // into its next use.
        rb->velocity({0, 0});
        rb->angularVelocity(0);
    }
    PoolReturn::Now(gameObject());
    engine::GameObject* crash = PoolManager::GetObject("BoxCrash", at);
    splash = crash;
    if (!crash) return true;
    if (ground) crash->transform()->SetParent(ground->transform(), true);
    PoolReturn::Later(crash, kCrashTime);
    return true;
}

// The steps are chained by completion callbacks: 0.1 s up, 1.5 s of spiral, then the push at about
// 1.6 s. With the first entry of kPushes that is a force of 900 up and 1000 to the left. Each
// callback checks self and m_out again, as the box may be destroyed or burst meanwhile.
void Box_controller::Move(engine::GameObject* tornado) {
    engine::Ref<engine::Collider2D> tc(tornado ? tornado->GetComponent<engine::Collider2D>() : nullptr);
    if (tc) tc->enabled(false);
    const Push push = kPushes[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    engine::Ref<Box_controller> self(this);
    // Drops finished tweens, so the list doesn't grow with each lift.
    std::erase_if(m_tweens, [](const engine::tween::Tween& x) { return !x.isActive(); });
    m_tweens.push_back(GameTweens::Join(engine::tween::MoveY(transform(), 1, 0.1f).OnComplete([self, push] {
        if (!self || !self->m_out) return;
        self->m_tweens.push_back(
            GameTweens::Join(engine::tween::Spiral(self->transform(), 1.5f, {0, 0, 1},
                                                   engine::tween::SpiralMode::Expand, 3, 30, 0)
                                 .OnComplete([self, push] {
                                     if (!self || !self->m_out || !self->rb) return;
                                     self->rb->AddForce(engine::Vector2{0, 1} * push.up);
                                     self->rb->AddForce(engine::Vector2{-1, 0} * push.left);
                                 })));
    })));
    // Kept out of m_tweens on purpose: if the box bursts during the lift, killTweens must not
    // cancel this call, or the tornado's collider would stay off.
    GameTweens::DelayedCall(kTornadoOff, [tc] {
        if (tc) tc->enabled(true);
    });
}

void TornadoSmallController::Start() {
    transf = transform();
    engine::Ref<TornadoSmallController> self(this);
    m_life = GameTweens::DelayedCall(kLifeTime, [self] {
        if (self) self->DestroyTornado(false);
    });
}

void TornadoSmallController::OnEnable() {
    m_out = true;
    PlaygroundController::BossTime += engine::Delegate<void()>(this, &TornadoSmallController::pop);
}

void TornadoSmallController::OnDisable() {
    PlaygroundController::BossTime -= engine::Delegate<void()>(this, &TornadoSmallController::pop);
    // The 20 s return belongs to the first use alone.
    m_life.Kill();
}

// Three grandchildren under the first child still allow the pop, four block it; a tornado with no
// child pops at once.
void TornadoSmallController::OnPointerDown(engine::PointerEventData&) {
    engine::Transform* t = transform();
    if (t->childCount() > 0 && t->GetChild(0)->childCount() > kMaxTapChildren) return;
    DestroyTornado();
}

// Shared by the loud and the quiet return; false means the tornado was already back, and
// DestroyTornado then skips sound and effect. The collider search includes inactive objects, so
// the next use starts with that collider on.
bool TornadoSmallController::giveBack() {
    if (!m_out) return false;
    m_out = false;
    m_life.Kill();
    engine::GameObject* g = gameObject();
    if (engine::GameObject* root = engine::GameObject::FindWithTag("MainPool"))
        g->transform()->SetParent(root->transform(), true);
    if (transform()->childCount() > 0)
        if (auto* c =
                transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::Collider2D>(true))
            c->enabled(true);
    PoolReturn::Now(g);
    return true;
}

void TornadoSmallController::DestroyTornado() {
    posSplash = transform();
    const engine::Vector3 at = transform()->position();
    if (!giveBack()) return;
    Fx("Space-shap-trash");
    engine::GameObject* crash = PoolManager::GetObject("TornadoCrash", at);
    splash = crash;
    if (crash) PoolReturn::Later(crash, kCrashTime);
}

void TornadoSmallController::DestroyTornado(bool) {
    giveBack();
}
