#pragma once
// Wobbles `camera`'s projection: every frame `originalProjection` with 0.1 sin(1.2 t) added to element (0, 1)
// and 0.1 sin(1.5 t) to element (1, 0), t the game time in seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"

#include <cmath>

class ExampleClass : public engine::Behaviour {
public:
    engine::Matrix4x4 originalProjection;
    engine::Ref<engine::Camera> camera;

    void Update() override {
        if (!camera.alive()) return;
        const float t = engine::Time::time();
        engine::Matrix4x4 p = originalProjection;
        p(0, 1) += 0.1f * std::sin(1.2f * t);
        p(1, 0) += 0.1f * std::sin(1.5f * t);
        camera->projectionMatrix(p);
    }
};
