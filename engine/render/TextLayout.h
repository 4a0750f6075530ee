#pragma once
// Line breaking and placement of text inside a rectangle, shared by the render devices.
#include "engine/math/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RichText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A run of one span's text placed on a line of rich text.
struct RichPiece {
    std::size_t span = 0; ///< index into the spans laid out
    std::string text;
    float x = 0; ///< from the line's left edge
    float width = 0;
};
/// A line of rich text: its pieces, its width and the tallest piece's ascent and line height.
struct RichLine {
    std::vector<RichPiece> pieces;
    float width = 0;
    float ascent = 0;
    float height = 0;
};
/// What a device knows of a span's face: the width of a piece of text, and the face's ascent and line height.
struct RichMetrics {
    std::function<float(const RichTextSpan&, std::string_view)> width;
    std::function<float(const RichTextSpan&)> ascent;
    std::function<float(const RichTextSpan&)> height;
};

class TextLayout {
public:
    /// Splits at '\n', and at spaces so that no line is wider than `wrapWidth` (when above zero) unless a
    /// single word is. `measure` answers the width of a piece of text in pixels.
    static std::vector<std::string> BreakLines(std::string_view text, float wrapWidth,
                                               const std::function<float(std::string_view)>& measure);
    /// Lines of spans: broken at '\n', and at spaces so that no line is wider than `wrapWidth` (when above
    /// zero) unless a single word is. Spaces at a wrap are dropped.
    static std::vector<RichLine> BreakRich(const std::vector<RichTextSpan>& spans, float wrapWidth,
                                           const RichMetrics& metrics);
    /// The top-left corner of a block of `size` placed in `rect` by `align`.
    static Vector2 Place(Rect rect, Vector2 size, TextAlign align);
    /// The x offset of a line of `lineWidth` inside a block of `blockWidth` for `align`.
    static float LineOffset(float blockWidth, float lineWidth, TextAlign align);
    /// Number of UTF-8 code points.
    static int CodePoints(std::string_view text);
};

} // namespace engine
