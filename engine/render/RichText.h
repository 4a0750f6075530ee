#pragma once
// Rich-text marks of texts: <b>...</b> bold, <i>...</i> (read and removed; drawn upright),
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>...</color>, and <size=N>...</size> (N in the text's own
// size units). A mark counts only when it is well formed and closed in order; anything else (an unknown tag,
// a bad value, a tag left open, a stray closing tag) is drawn as plain text.
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of text in one look.
struct RichTextSpan {
    std::string text;
    bool bold = false;
    std::optional<Color> color; ///< none: the text's own colour
    float size = 0;             ///< 0: the text's own size
    bool operator==(const RichTextSpan&) const = default;
};

class RichText {
public:
    /// The text as spans, in order; adjacent pieces of one look are one span. Empty text gives no span.
    static std::vector<RichTextSpan> Parse(std::string_view text);
    /// The text with its marks removed (what Parse's spans spell together).
    static std::string Strip(std::string_view text);
    /// Whether the text holds any mark that Parse reads.
    static bool HasMarks(std::string_view text);
    /// A colour from "#RGB", "#RRGGBB", "#RRGGBBAA" or one of the usual names ("red", "orange", ...).
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
