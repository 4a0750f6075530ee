/*
 * Flies the body of a small osa along straight legs between random way points and bursts it on a
 * hit. Move starts one leg, and the end of that leg calls Move again, so the flight runs until
 * canMove is false or no other point is left. Attack and SetBodyInCenter clear canMove, and
 * OnEnable sets it again for the next use.
 */
#include "levels/playground/LittleOsa_controller.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/flow/GameTweens.h"

void LittleOsa_controller::Awake() {
    CityMissile::Awake();
    // Empty slots are dropped first, so the random index can only land on a way point that exists.
    std::vector<engine::Transform*> live;
    for (auto& p : poses)
        if (p) live.push_back(p.get());
    if (!live.empty())
        lastPos = live[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
    player = engine::GameObject::FindWithTag("Player");
}

void LittleOsa_controller::OnEnable() {
    CityMissile::OnEnable();
    canMove = true;
}

void LittleOsa_controller::Move() {
    if (!canMove || !body) return;
    const engine::Vector3 from = lastPos ? lastPos->position() : body->transform()->position();
    std::vector<engine::Transform*> next;
    // Leaves out the current point and also any other point at the same spot, since a leg of no
    // length would take no time and call Move again at once.
    for (auto& p : poses)
        if (p && p.get() != lastPos.get() && (p->position() - from).magnitude() > 1e-4f)
            next.push_back(p.get());
    if (next.empty()) {
        engine::Log::WarningOnce("LittleOsa.poses",
                                 "LittleOsa: fewer than two distinct way points, it does not fly");
        return;
    }
    engine::Transform* to =
        next[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(next.size())))];
    const engine::Vector3 end = to->position();
    // Keeps the speed at 2 units per second whatever the distance: a leg of 3 units takes 1.5 s.
    const float duration = 0.5f * (end - from).magnitude();
    // The path is laid in the body's parent space, so the body keeps with the osa as the street carries it.
    engine::Transform* space = body->transform()->parent();
    const auto local = [space](engine::Vector3 w) { return space ? space->InverseTransformPoint(w) : w; };
    engine::Ref<LittleOsa_controller> self(this);
    engine::Ref<engine::Transform> target(to);
    Keep(GameTweens::Join(engine::tween::Path(body->transform(), {local(from), local(end)}, duration,
                                              engine::tween::PathType::Linear, 10, true)
                              .WithEase(engine::tween::Ease::Linear)
                              .OnComplete([self, target] {
                                  if (!self) return;
                                  // Stored before the next Move, which starts from this point and
                                  // leaves it out of the draw.
                                  self->lastPos = target;
                                  self->Move();
                              })));
}

void LittleOsa_controller::Attack() {
    // Blocks only the next leg; this line does not cut short the one under way.
    canMove = false;
    if (!player || !rb) return;
    const engine::Vector3 d = transform()->position() - player->transform()->position();
    const engine::Vector2 away{d.x, d.y};
    if (away.magnitude() < 1e-6f) return;
    // Normalizing makes the push equally strong at any distance: with the player at (0, 0) and the
    // osa at (3, 4), the force is (60, 80).
    rb->AddForce(away.normalized() * 100.f);
}

void LittleOsa_controller::DestroySpike() {
    PlayFx("Space-shap-trash");
    // When ReturnSelf refuses, there is no cloud and the body stays where it is.
    if (!ReturnSelf()) return;
    engine::Transform* at = body ? body->transform() : transform();
    posSplash = at;
    // The cloud is placed before SetBodyInCenter, which would otherwise move the body away from
    // the spot of the hit.
    Burst(cloudPool(), at->position(), ground ? ground->transform() : nullptr);
    SetBodyInCenter();
}

void LittleOsa_controller::SetBodyInCenter() {
    canMove = false;
    if (body) body->transform()->localPosition({0, 0, 0});
}
