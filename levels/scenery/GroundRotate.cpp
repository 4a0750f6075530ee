/*
 * Scales the turn by frame time, so frame rate does not change its speed.
 */
#include "levels/scenery/GroundRotate.h"

#include "engine/core/Time.h"

void GroundRotate::Update() {
    if (localTransform)
        localTransform->Rotate({0, 5 * static_cast<float>(engine::Time::deltaTime()), 0}, true);
}
