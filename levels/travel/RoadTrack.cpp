/*
 * Shifts its object along local x in step with a moving backdrop.
 */
#include "levels/travel/RoadTrack.h"

#include "engine/core/GameObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "levels/scenery/ParalaxBackground.h"

void RoadTrack::Update() {
    if (!ParalaxBack || ParalaxBack->stopped()) return;
    // Scaled by frame time: speed 4, factor 1 and 0.5 s give 2 units.
    const float step =
        ParalaxBack->Movespeed * factor * engine::Time::deltaTime() * (ParalaxBack->goBack ? -1.f : 1.f);
    engine::Vector3 p = transform()->localPosition();
    p.x -= step;
    transform()->localPosition(p);
}
