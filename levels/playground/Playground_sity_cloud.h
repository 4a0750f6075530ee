#pragma once
// The cloud level's generator (restarting kind): strike balls from the first three launch points, lightning
// strikes from all four (the fourth flies in, the others fall) and 3D obstacles.
#include "levels/playground/CityGenerator.h"

#include <vector>

class Playground_sity_cloud : public CityGenerator {
public:
    /// At least four launch points.
    std::vector<engine::Ref<engine::Transform>> strikePoses;
    engine::Ref<engine::Transform> strikeBallStopPos;
    engine::Ref<engine::GameObject> strike, strikeBall;

    Playground_sity_cloud() : CityGenerator(Family::Cloud) {}
    void GenerateStrikeBall();
    void GenerateStrike();

protected:
    void Place(Outcome o) override;
};
