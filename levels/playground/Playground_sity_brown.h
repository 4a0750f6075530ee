#pragma once
// The brown level's generator (pausing kind): 3D obstacles and thrown spikes. Its sky drop is kept but no
// draw selects it.
#include "levels/playground/CityGenerator.h"

class Playground_sity_brown : public CityGenerator {
public:
    engine::Ref<engine::Transform> bombPosSky, bombPosMonster;
    /// The sky drop placed last.
    engine::Ref<engine::GameObject> spike;
    /// The spike thrown last.
    engine::Ref<engine::GameObject> spikeBall;

    Playground_sity_brown() : CityGenerator(Family::Brown) {}
    void GenerateSpike();
    void GenerateSpikeBall();

protected:
    void Place(Outcome o) override;
};
