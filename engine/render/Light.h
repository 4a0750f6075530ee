#pragma once
// A light. A point light is drawn as an additive glow of its colour times its intensity, `range` world units
// in radius. Global lights draw nothing: the sum of their colour times intensity is the light level that lit
// renderers are multiplied by (white when there is no global light).
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LightType { Point, Global };

class Light : public Renderer {
public:
    Light() { lit(false); }

    /// Point glow or global level.
    LightType type() const { return m_type; }
    void type(LightType t) { m_type = t; }
    /// The light's colour.
    Color color() const { return m_color; }
    void color(Color c) { m_color = c; }
    /// Factor on the colour (0 or more).
    float intensity() const { return m_intensity; }
    void intensity(float i) { m_intensity = i < 0 ? 0 : i; }
    /// Radius of a point light's glow in world units.
    float range() const { return m_range; }
    void range(float r) { m_range = r; }

    /// The level lit renderers are multiplied by this frame.
    static Color GlobalLevel();

    /// The box of the glow.
    Bounds bounds() const override;
    /// Draws a point light's glow.
    void Draw(const RenderView& view) override;

private:
    LightType m_type = LightType::Point;
    Color m_color;
    float m_intensity = 1;
    float m_range = 2;
};

ENGINE_ENUM_NAMES(LightType, {LightType::Point, "Point"}, {LightType::Global, "Global"});

} // namespace engine
