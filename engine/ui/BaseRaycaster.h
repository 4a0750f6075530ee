#pragma once
// Something that finds the objects under a screen point for the event system: GraphicRaycaster (a canvas's
// graphics) and Physics2DRaycaster (2D colliders through a camera).
#include "engine/core/Behaviour.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class BaseRaycaster : public Behaviour {
public:
    ~BaseRaycaster() override;
    /// Adds the objects under `screen` (pixels, y up) to `results`.
    virtual void Raycast(Vector2 screen, std::vector<RaycastResult>& results) = 0;
    /// Every active raycaster, in the order they became active.
    static std::vector<BaseRaycaster*> all();

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;
};

} // namespace engine
