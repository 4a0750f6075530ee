#pragma once
// Clips the drawing and the raycasts of its children to its rectangle; its own graphic is drawn only when
// showMaskGraphic is on.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    /// Whether the masking graphic itself is drawn.
    bool showMaskGraphic() const { return m_show; }
    void showMaskGraphic(bool v) { m_show = v; }

protected:
    /// Marks the canvases' lists out of date (see UiSystem).
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    bool m_show = true;
};

} // namespace engine
