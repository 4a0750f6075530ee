#pragma once
// The osa level's generator (steady kind): 3D obstacles and little osas from a random spawn point.
#include "levels/playground/CityGenerator.h"

#include <vector>

class Playground_sity_osa : public CityGenerator {
public:
    std::vector<engine::Ref<engine::Transform>> smallOsaPoses;
    engine::Ref<engine::GameObject> smallOsa;

    Playground_sity_osa() : CityGenerator(Family::Osa) {}
    void GenerateSmallOsa();

protected:
    void Place(Outcome o) override {
        if (o == Outcome::LittleOsa) GenerateSmallOsa();
    }
};
