#pragma once
// Line breaking and placement of text inside a rectangle, shared by the render devices.
#include "engine/math/Rect.h"
#include "engine/render/RenderDevice.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    /// Splits at '\n', and at spaces so that no line is wider than `wrapWidth` (when above zero) unless a
    /// single word is. `measure` answers the width of a piece of text in pixels.
    static std::vector<std::string> BreakLines(std::string_view text, float wrapWidth,
                                               const std::function<float(std::string_view)>& measure);
    /// The top-left corner of a block of `size` placed in `rect` by `align`.
    static Vector2 Place(Rect rect, Vector2 size, TextAlign align);
    /// The x offset of a line of `lineWidth` inside a block of `blockWidth` for `align`.
    static float LineOffset(float blockWidth, float lineWidth, TextAlign align);
    /// Number of UTF-8 code points.
    static int CodePoints(std::string_view text);
};

} // namespace engine
