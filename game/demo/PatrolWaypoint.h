#pragma once
// The data of a patrol point: how likely a stop is and how long it lasts.
#include "engine/core/Behaviour.h"

class PatrolWaypoint : public engine::Behaviour {
public:
    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;
};
