#pragma once
// The clesh monster level's generator: the family core's row, and eggs laid at the egg spot on the street.
#include "levels/playground/CityGenerator.h"

class Playground_sity_clesh : public CityGenerator {
public:
    Playground_sity_clesh() : CityGenerator(Family::Clesh) {}

    /// The egg's template.
    engine::Ref<engine::GameObject> EggTemplate;
    /// The egg spot.
    engine::Ref<engine::Transform> eggPos;

    /// A new egg at the egg spot, riding with parent.
    void GenerateCleshEgg();

protected:
    void Place(Outcome o) override;
};
