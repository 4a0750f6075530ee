/*
 * Launches the pole, the falling ball and the thrown spike through one controller type, choosing
 * the motion by the method called after launch. The pole and the ball share the spike reference,
 * so the later one replaces the earlier.
 */
#include "levels/playground/Playground_sity_flower.h"

#include "levels/playground/BombMissile.h"

void Playground_sity_flower::Place(Outcome o) {
    if (o == Outcome::Pole) GeneratePerecotiPole();
    if (o == Outcome::SpikeBall) GenerateSpikeBall();
    if (o == Outcome::ThrownSpike) GenerateSpike();
}

void Playground_sity_flower::GeneratePerecotiPole() {
    auto* pole = Launch<Spike_controller>("Perecotipole", polePosStart.get(), spike);
    if (!pole) return;
    pole->MovePerecotiPole(polePosEnd.get());
    engine::Vector3 p = pole->transform()->localPosition();
    // Only the local depth changes; x and y are written back as read.
    p.z = -5;
    pole->transform()->localPosition(p);
}

void Playground_sity_flower::GenerateSpikeBall() {
    if (auto* ball = Launch<Spike_controller>("SpikeBall", spikePosSky.get(), spike)) ball->FallStrike();
}

void Playground_sity_flower::GenerateSpike() {
    PlayFx("sliz 3");
    if (auto* s = Launch<Spike_controller>("Spike", spikePosMonster.get(), spikeBall))
        s->AddForceStrikeBall();
}
