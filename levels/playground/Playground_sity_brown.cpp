/*
 * Maps a drawn outcome to one launch: a spike thrown from bombPosMonster with a sound, or a drop
 * from bombPosSky without one; other outcomes place nothing here.
 */
#include "levels/playground/Playground_sity_brown.h"

#include "levels/playground/BombMissile.h"

void Playground_sity_brown::Place(Outcome o) {
    if (o == Outcome::ThrownSpike) GenerateSpike();
    if (o == Outcome::SkyDrop) GenerateSpikeBall();
}

void Playground_sity_brown::GenerateSpike() {
    PlayFx("sliz 3");
    if (auto* s = Launch<BrownBomb_controller>("SpikeBrown", bombPosMonster.get(), spikeBall))
        s->AddForceStrikeBall();
}

void Playground_sity_brown::GenerateSpikeBall() {
    if (auto* b = Launch<BrownBomb_controller>("BombBrown", bombPosSky.get(), spike)) b->FallStrike();
}
