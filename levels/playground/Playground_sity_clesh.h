#pragma once
// The clesh level's generator (pausing kind): 3D obstacles and eggs, each a new copy of EggTemplate told to
// appear under parent at eggPos through the egg's hazard behaviour.
#include "levels/playground/CityGenerator.h"

class Playground_sity_clesh : public CityGenerator {
public:
    engine::Ref<engine::GameObject> EggTemplate;
    engine::Ref<engine::Transform> eggPos;

    Playground_sity_clesh() : CityGenerator(Family::Clesh) {}
    void GenerateCleshEgg();

protected:
    void Place(Outcome o) override {
        if (o == Outcome::Egg) GenerateCleshEgg();
    }
};
