#pragma once
// Finds the 2D colliders under a screen point through the camera on its object (or the main camera):
// objects whose layer is in eventMask (and the camera's culling mask), topmost sprite first.
#include "engine/core/FieldCodec.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
public:
    /// The layers whose colliders are hit.
    LayerMask eventMask() const { return m_mask; }
    void eventMask(LayerMask m) { m_mask = m; }
    /// Adds the 2D colliders under `screen`, seen through its camera.
    void Raycast(Vector2 screen, std::vector<RaycastResult>& results) override;

private:
    LayerMask m_mask{0xFFFFFFFFu};
};

} // namespace engine
