#pragma once
// What CameraAspectBehaviour does to an object on a near-4:3 screen: an offset to its local position and
// local x and y scales (0: unchanged).
#include "engine/core/Behaviour.h"

class Resize : public engine::Behaviour {
public:
    float yOffset = 0;
    float xOffset = 0;
    float scaleX = 0;
    float scaleY = 0;
};
