#pragma once
// A gently floating cloud (or plane, ten times more): a small sine and cosine drift of its local position on
// every frame while the game runs (per frame, so it scales with the frame rate).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class CloudLevitateScr : public engine::Behaviour {
public:
    float time = 0;
    engine::Vector2 factor1, factor2;
    int divForse = 4000;
    bool Plane = false;

public:
    void Start() override;
    void Update() override;
};
