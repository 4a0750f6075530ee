#pragma once
// The road surface the obstacles travel on: each frame its object moves left with the backdrop it follows
// (the backdrop's speed times `factor`, to the right while the backdrop runs backwards), without wrapping,
// so obstacles placed under it keep their place on the road.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ParalaxBackground;

class RoadTrack : public engine::Behaviour {
public:
    engine::Ref<ParalaxBackground> ParalaxBack;
    float factor = 1;

public:
    void Update() override;
};
