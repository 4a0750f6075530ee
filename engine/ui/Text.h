#pragma once
// A text drawn in its rectangle with a font, a size (in canvas units), one of nine alignments and a colour.
// Best fit picks the largest size between the minimum and the maximum at which the text fits the rectangle.
// With rich text on, the marks <b>, <color=...> and <size=...> are drawn (sizes in canvas units) and <i> is
// removed; an unknown or unclosed tag is drawn as it stands (see RichText.h). Sizes are measured without
// marks. An Outline component on the same object draws the outline.
#include "engine/core/EnumNames.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    /// The text (with rich-text tags when supported).
    std::string text() const { return m_text; }
    void text(std::string t) { m_text = std::move(t); }
    /// The font (the default font when none is set).
    std::shared_ptr<Font> font() const { return m_font; }
    void font(std::shared_ptr<Font> f) { m_font = std::move(f); }
    /// The size in canvas units.
    int fontSize() const { return m_fontSize; }
    /// Sets the size (below 1 is clamped with a log line).
    void fontSize(int s);
    /// Where the text sits in its rectangle.
    TextAnchor alignment() const { return m_alignment; }
    void alignment(TextAnchor a) { m_alignment = a; }
    /// Whether the size shrinks or grows to fit the rectangle.
    bool resizeTextForBestFit() const { return m_bestFit; }
    void resizeTextForBestFit(bool b) { m_bestFit = b; }
    /// Smallest best-fit size.
    int resizeTextMinSize() const { return m_minSize; }
    void resizeTextMinSize(int s) { m_minSize = s; }
    /// Largest best-fit size.
    int resizeTextMaxSize() const { return m_maxSize; }
    void resizeTextMaxSize(int s) { m_maxSize = s; }
    /// Whether tags such as <b> and <color> are read.
    bool supportRichText() const { return m_richText; }
    void supportRichText(bool v) { m_richText = v; }
    /// Line height factor (1: the font's own).
    float lineSpacing() const { return m_lineSpacing; }
    void lineSpacing(float v) { m_lineSpacing = v; }
    /// Whether lines wrap at the rectangle's width.
    HorizontalWrapMode horizontalOverflow() const { return m_hOverflow; }
    void horizontalOverflow(HorizontalWrapMode m) { m_hOverflow = m; }
    /// Whether lines beyond the rectangle's height are cut off.
    VerticalWrapMode verticalOverflow() const { return m_vOverflow; }
    void verticalOverflow(VerticalWrapMode m) { m_vOverflow = m; }

    /// The text as drawn (rich-text tags removed when supported).
    std::string displayText() const;
    /// The size used for drawing: fontSize, or the best fit for the current rectangle.
    int cachedFontSize() const;
    /// Width and height of the text at fontSize, unwrapped (canvas units).
    float preferredWidth() const;
    /// Height of the text at fontSize, unwrapped (canvas units).
    float preferredHeight() const;
    /// Draws the laid-out text in the graphic's colour.
    void Draw(UiDrawContext& ctx) override;

    /// Removes rich-text tags.
    static std::string StripRichText(const std::string& s);

private:
    float pixelsPerUnit() const;
    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;
    bool m_richText = true;
    float m_lineSpacing = 1;
    HorizontalWrapMode m_hOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vOverflow = VerticalWrapMode::Truncate;
};

ENGINE_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                  {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                  {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                  {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                  {TextAnchor::LowerRight, "LowerRight"});
ENGINE_ENUM_NAMES(HorizontalWrapMode, {HorizontalWrapMode::Wrap, "Wrap"},
                  {HorizontalWrapMode::Overflow, "Overflow"});
ENGINE_ENUM_NAMES(VerticalWrapMode, {VerticalWrapMode::Truncate, "Truncate"},
                  {VerticalWrapMode::Overflow, "Overflow"});

} // namespace engine
