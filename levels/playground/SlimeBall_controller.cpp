/*
 * Moves and ends the slime balls. The three force methods push the body and do nothing without
 * one. Touched() sorts contacts by tag and ends in DestroyBall() or, for a small ball at a lamp,
 * in DestroyBallInLamp(); both give the ball back through ReturnSelf().
 */
#include "levels/playground/SlimeBall_controller.h"

#include "engine/core/Random.h"

#include <array>

namespace {

// Row 0 pushes by (0, 1000) and then by (-1, -0.3) x 1200 = (-1200, -360), in sum (-1200, 640).
struct Throw {
    float up, b, s;
};
constexpr std::array<Throw, 3> kThrows{{{1000, -0.3f, 1200}, {900, -0.2f, 1400}, {800, -0.3f, 1800}}};

} // namespace

bool SlimeBall_controller::isBig() const {
    return gameObject()->name() == "SlimeBallBig";
}

void SlimeBall_controller::AddForceBall() {
    // The draw must stay within 0 to 2, the index range of kThrows.
    const Throw& t = kThrows[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    if (!rb) return;
    rb->AddForce(engine::Vector2{0, 1} * t.up);
    rb->AddForce(engine::Vector2{-1, t.b} * t.s);
}

void SlimeBall_controller::AddForceUp() {
    if (rb) rb->AddForce(engine::Vector2{-0.2f, 3} * 700.f);
}

void SlimeBall_controller::FallBall() {
    if (!rb) return;
    rb->gravityScale(1);
    rb->AddForce(engine::Vector2{0, 1} * 50.f);
    rb->AddForce(engine::Vector2{-1, 0} * 200.f);
}

void SlimeBall_controller::Touched(engine::GameObject* other) {
    const std::string& tag = other->tag();
    if (IsHeroShot(tag)) {
        DestroyBall("Personage");
        Point();
    } else if (tag == "Personage") {
        DestroyBall("Personage");
    } else if (tag == "Ground") {
        DestroyBall("Ground");
    } else if (tag == "Lamp") {
        if (isBig()) {
            DestroyBall("Personage");
        } else {
            BallGetInLamp();
            DestroyBallInLamp();
        }
    }
}

void SlimeBall_controller::DestroyBall(const std::string& collisionObj) {
    posSplash = transform();
    // Read before ReturnSelf(), because the burst is placed after the ball has gone back.
    const engine::Vector3 at = transform()->position();
    // A false result skips both the sound and the burst.
    if (!ReturnSelf()) return;
    PlayFx("slime");
    const bool onGround = collisionObj == "Ground";
    if (!onGround && collisionObj != "Personage") return;
    engine::GameObject* s =
        Burst(onGround ? "SlimeSplashBlob" : "SlimeCloud", at, ground ? ground->transform() : nullptr);
    if (s && onGround) s->transform()->position(at);
}

void SlimeBall_controller::DestroyBallInLamp() {
    ReturnSelf();
}

void SlimeLamp_controller::OnPointerDown(engine::PointerEventData&) {
    ShotInSlime();
}
