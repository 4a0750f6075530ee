#pragma once
// What the two layered backdrops share: a virtual camera position that advances at Movespeed world units a
// second while the real camera stays still, and the layers it moves. At start the half view width is taken
// as the camera's aspect x 12.9 x 0.5, every layer is set up at the followed point (ActionCamT), the backdrop
// goes to (tmpV3.x, the point's y, tmpV3.z) and the layers move once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "levels/scenery/ParalaxPlan.h"

#include <vector>

class ParalaxDriver : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Transform> ActionCamT;
    std::vector<engine::Ref<ParalaxPlan>> Paralaxers;
    engine::Vector2 Shift;
    float CamPos = 0;
    float LastCamPos = 0;
    engine::Vector3 tmpV3;
    float Movespeed = 0;

    void SetSpeed(float t) { Movespeed = t; }
    float GetSpeed() const { return Movespeed; }
    /// Every layer's Release (decorated layers destroy their decorations).
    void Release();
    void ResetPlans();
    void MovePlans();
    void MovePlansBack();

protected:
    /// The start steps shared by both backdrops.
    void StartPlans();

private:
    void move(float direction);
    engine::Vector2 followed() const;
    float maxParalax() const;
};
