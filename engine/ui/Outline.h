#pragma once
// An outline around the Text on the same object.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Outline : public Behaviour {
public:
    /// Colour of the outline.
    Color effectColor() const { return m_color; }
    void effectColor(Color c) { m_color = c; }
    /// Offset of the outline copies (canvas units).
    Vector2 effectDistance() const { return m_distance; }
    void effectDistance(Vector2 d) { m_distance = d; }
    /// Whether the graphic's alpha multiplies the outline's.
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void useGraphicAlpha(bool v) { m_useGraphicAlpha = v; }

private:
    Color m_color{0, 0, 0, 0.5f};
    Vector2 m_distance{1, -1};
    bool m_useGraphicAlpha = true;
};

} // namespace engine
