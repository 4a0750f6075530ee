#pragma once
// The base of drawn UI elements (Image, Text): a colour, whether it is a raycast target, and a drawing hook
// called in the canvas pass with the mapping to device pixels.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <array>
#include <functional>

namespace engine {

class Canvas;
class RectTransform;
class RenderDevice;

/// What a Graphic draws with during the canvas pass.
struct UiDrawContext {
    RenderDevice* device = nullptr;
    const Canvas* canvas = nullptr;
    float alpha = 1; ///< product of the canvas groups above
    /// Device pixels of a world point of the canvas tree.
    std::function<Vector2(Vector3)> toDevice;
    /// The four world corners of `rt` in device pixels (bottom-left, top-left, top-right, bottom-right).
    std::array<Vector2, 4> DeviceCorners(const RectTransform& rt) const;
    /// The device rectangle that bounds them.
    Rect DeviceBounds(const RectTransform& rt) const;
};

class Graphic : public Behaviour {
public:
    /// The tint.
    Color color() const { return m_color; }
    void color(Color c) { m_color = c; }
    /// Whether the pointer can hit it.
    bool raycastTarget() const { return m_raycastTarget; }
    void raycastTarget(bool v) { m_raycastTarget = v; }
    /// An extra alpha set by controls (a toggle's check mark), multiplied into the colour.
    float canvasRendererAlpha() const { return m_rendererAlpha; }
    void canvasRendererAlpha(float a) { m_rendererAlpha = a; }
    /// A tint set by a selectable's colour transition.
    Color tint() const { return m_tint; }
    void tint(Color c) { m_tint = c; }

    /// Its rectangle.
    RectTransform* rectTransform() const;
    /// The nearest canvas above (itself included), or null.
    Canvas* canvas() const;
    /// Draws the element (called by the canvas pass).
    virtual void Draw(UiDrawContext& ctx) = 0;
    /// The colour drawn: colour, tint, renderer alpha and group alpha.
    Color drawColor(const UiDrawContext& ctx) const;

protected:
    /// Marks the canvases' lists out of date (see UiSystem).
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    Color m_color = Color::white();
    Color m_tint = Color::white();
    bool m_raycastTarget = true;
    float m_rendererAlpha = 1;
};

} // namespace engine
