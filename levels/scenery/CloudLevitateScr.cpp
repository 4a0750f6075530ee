/*
 * Draws random drift factors once at the start, then nudges the cloud's local position each frame.
 */
#include "levels/scenery/CloudLevitateScr.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

void CloudLevitateScr::Start() {
    using engine::Random;
    factor1 = {Random::Range(0.f, 2.f), Random::Range(0.1f, 0.8f)};
    factor2 = {Random::Range(0.1f, 2.f), Random::Range(0.f, 2.f)};
    // Used as a divisor, so a plane's 400 to 499 gives about ten times the drift of a cloud's 4000
    // to 4999.
    divForse = Plane ? Random::Range(400, 500) : Random::Range(4000, 5000);
}

void CloudLevitateScr::Update() {
    // The step is not multiplied by the frame time, so without this check the cloud would keep
    // drifting while paused.
    if (!(engine::Time::timeScale() > 0)) return;
    time += static_cast<float>(engine::Time::deltaTime());
    engine::Vector3 p = transform()->localPosition();
    const float d = static_cast<float>(divForse);
    // With factors adding up to 2 and a divisor of 4000, a frame moves it at most 0.0005 units.
    p.x += std::sin(time) * (factor1.x + factor1.y) / d;
    p.y += std::cos(time) * (factor2.x + factor2.y) / d;
    transform()->localPosition(p);
}
