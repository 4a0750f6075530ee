#pragma once
// Sends an obstacle back once its renderer has left the view of every camera, only while the object is
// active in the hierarchy: first the nearest lamp post of either kind on the object or above it runs
// DestroyLamp, then the nearest obstacle above it goes back to its pool, then the object's own obstacle
// (a second return of the same obstacle changes nothing).
#include "engine/core/Behaviour.h"

class WhileBecameVisible : public engine::Behaviour {
public:
    void OnBecameInvisible() override;
};
