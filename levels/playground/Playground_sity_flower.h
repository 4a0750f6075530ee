#pragma once
// The flower level's generator (steady kind): 3D obstacles, the rolling pole, falling spiked balls and thrown
// spikes.
#include "levels/playground/CityGenerator.h"

class Playground_sity_flower : public CityGenerator {
public:
    engine::Ref<engine::Transform> spikePosSky, spikePosMonster, polePosStart, polePosEnd;
    /// The pole or sky spike ball placed last.
    engine::Ref<engine::GameObject> spike;
    /// The spike thrown last.
    engine::Ref<engine::GameObject> spikeBall;

    Playground_sity_flower() : CityGenerator(Family::Flower) {}
    void GeneratePerecotiPole();
    void GenerateSpikeBall();
    void GenerateSpike();

protected:
    void Place(Outcome o) override;
};
