/*
 * Places strike balls and lightning strikes at randomly drawn launch points, where the index drawn
 * also decides how a strike moves.
 */
#include "levels/playground/Playground_sity_cloud.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "levels/playground/Strike_ball_controller.h"

namespace {

// Yields null for an index past the end, and also for a slot that is unset, so callers test the
// result. With only three points, strike balls still work and a strike fails only when it draws
// index 3.
engine::Transform* point(const std::vector<engine::Ref<engine::Transform>>& poses, int k) {
    if (static_cast<int>(poses.size()) <= k) {
        engine::Log::WarningOnce("Playground_sity_cloud.strikePoses",
                                 "Playground_sity_cloud: needs four strikePoses");
        return nullptr;
    }
    return poses[static_cast<std::size_t>(k)].get();
}

} // namespace

void Playground_sity_cloud::Place(Outcome o) {
    if (o == Outcome::StrikeBall) GenerateStrikeBall();
    if (o == Outcome::Strike) GenerateStrike();
}

void Playground_sity_cloud::GenerateStrikeBall() {
    engine::Transform* at = point(strikePoses, engine::Random::Range(0, 3));
    if (!at) return;
    if (auto* b = Launch<Strike_ball_controller>("StrikeBall", at, strikeBall))
        b->FallStrikeBall(strikeBallStopPos.get());
}

void Playground_sity_cloud::GenerateStrike() {
    PlayFx("throu_electric-remade");
    // Draws 0 to 3; k is kept because it also picks the motion below.
    const int k = engine::Random::Range(0, 4);
    engine::Transform* at = point(strikePoses, k);
    if (!at) return;
    auto* s = Launch<Strike_ball_controller>("Strike", at, strike);
    if (!s) return;
    if (k == 3)
        s->Move();
    else
        s->FallStrike();
}
