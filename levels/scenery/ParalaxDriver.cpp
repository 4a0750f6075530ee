/*
 * Turns speed and frame time into a shift and hands it to each layer with the followed point and
 * the depth reference. StartPlans must run first, as it gives the layers their view width and tile
 * spacing; later frames need only MovePlans or MovePlansBack.
 */
#include "levels/scenery/ParalaxDriver.h"

#include "engine/core/Time.h"

engine::Vector2 ParalaxDriver::followed() const {
    if (!ActionCamT) return {};
    const engine::Vector3 p = ActionCamT->position();
    return {p.x, p.y};
}

float ParalaxDriver::maxParalax() const {
    // The last layer's factor is taken as the largest; nothing sorts or compares the list, so its
    // order matters.
    return !Paralaxers.empty() && Paralaxers.back() ? Paralaxers.back()->secondPlanParalax : 1;
}

void ParalaxDriver::StartPlans() {
    const float half = (Cam ? Cam->aspect() : 16.f / 9.f) * 12.9f * 0.5f;
    for (auto& p : Paralaxers)
        if (p) p->Init(followed(), half);
    ResetPlans();
    MovePlans();
}

void ParalaxDriver::ResetPlans() {
    transform()->position({tmpV3.x, followed().y, tmpV3.z});
}

void ParalaxDriver::move(float direction) {
    // At Movespeed 10 and a 0.02 s frame, Shift.x is 0.2 forward or -0.2 backward.
    CamPos += direction * static_cast<float>(engine::Time::deltaTime()) * Movespeed;
    Shift.x = CamPos - LastCamPos;
    const engine::Vector2 cam = followed();
    const float top = maxParalax();
    for (auto& p : Paralaxers) {
        if (!p) continue;
        if (direction > 0)
            p->MoveBackground(Shift, cam, top);
        else
            p->MoveBackgroundBack(Shift, cam, top);
    }
    LastCamPos = CamPos;
}

void ParalaxDriver::MovePlans() {
    move(1);
}
void ParalaxDriver::MovePlansBack() {
    move(-1);
}

void ParalaxDriver::Release() {
    for (auto& p : Paralaxers)
        if (p) p->Release();
}
