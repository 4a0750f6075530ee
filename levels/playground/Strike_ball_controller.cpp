/*
 * Launches a strike or strike ball and ends it with a splash chosen by what it met. Move throws at
 * once, while FallStrikeBall glides first and hands over to AddForceStrikeBall; both rely on the
 * rigid body and skip the push without one. DestroyStrike is the common end, and the DestroySpike
 * override leads to it as well.
 */
#include "levels/playground/Strike_ball_controller.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Random.h"
#include "game/flow/GameTweens.h"

#include <array>

void Strike_ball_controller::Awake() {
    CityMissile::Awake();
    animator = GetComponentInChildren<engine::Animator>();
}

void Strike_ball_controller::Start() {
    ground = engine::GameObject::FindWithTag("Ground");
}

void Strike_ball_controller::Move() {
    static constexpr std::array<float, 3> kUp{700, 500, 200};
    // The integer range leaves out its upper bound, so the index is 0, 1 or 2 and stays inside the
    // table.
    const float up = kUp[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    if (!rb) return;
    rb->gravityScale(1);
    rb->AddForce(engine::Vector2{0, 1} * up);
    rb->AddForce(engine::Vector2{-1, 0} * 1500.f);
}

void Strike_ball_controller::FallStrikeBall(engine::Transform* stopPos) {
    const float r = engine::Random::Range(minVal, maxVal);
    if (!stopPos) return;
    // The glide lasts 3 s and the ball may be gone by then, so the callback holds a reference it
    // can test.
    engine::Ref<Strike_ball_controller> self(this);
    Keep(GameTweens::Join(engine::tween::Move(transform(), stopPos->position() * r, 3).OnComplete([self] {
        if (!self) return;
        if (self->animator) self->animator->SetTrigger("Move");
        self->Keep(GameTweens::DelayedCall(0, self.get(), &Strike_ball_controller::AddForceStrikeBall));
    })));
}

void Strike_ball_controller::AddForceStrikeBall() {
    static constexpr std::array<float, 3> kForce{3000, 2000, 1500};
    const float f = kForce[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    if (rb) rb->AddForce(engine::Vector2{-1, 0.8f} * f);
}

void Strike_ball_controller::DestroyStrike(const std::string& collisionObj) {
    PlayFx("electric-impulse-remade");
    posSplash = transform();
    const engine::Vector3 at = transform()->position();
    // The position is read before this call, so the splash lands where the strike was hit even if
    // returning moves the object. A refusal ends the method without a splash.
    if (!ReturnSelf()) return;
    engine::Transform* under = ground ? ground->transform() : nullptr;
    if (collisionObj == "Personage") {
        Burst("Hit_Electric", at, under);
    } else if (collisionObj == "Ground") {
        if (engine::GameObject* s = Burst("Hit_Electric_Ground", at, under)) s->transform()->position(at);
    }
}
