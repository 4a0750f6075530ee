#pragma once
// When it wakes, fits the camera to the screen's aspect: k = int(aspect x 100); from 130 to 140 the listed
// objects are nudged (Resize) and the camera takes `cameraZoom4_3`; from 171 to 179 it takes
// `cameraZoom16_9`; otherwise nothing changes. Later screen changes are not followed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/toolkit/Resize.h"

#include <vector>

class CameraAspectBehaviour : public engine::Behaviour {
public:
    std::vector<engine::Ref<Resize>> toResize;
    float cameraZoom16_9 = 5;
    float cameraZoom4_3 = 5;
    engine::Ref<engine::Camera> camToResize;
    engine::Ref<engine::GameObject> z; ///< carries nothing

protected:
    void Awake() override;
};
