/*
 * Measures text and hands it to the render device with its size, colour, wrapping and outline
 * converted to device terms. Measurement uses the text stripped of tags, while Draw passes the raw
 * text so that the device can apply them. Font size comes from cachedFontSize, which searches for
 * the best fit on each call when that is enabled; nothing is stored between calls.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {
// Font sizes (requested or best fit) beyond this are clamped.
constexpr int kMaxFontSize = 1000;
} // namespace

void Text::fontSize(int s) {
    if (s < 1 || s > kMaxFontSize) {
        int to = s < 1 ? 1 : kMaxFontSize;
        Log::Warning("Text font size " + std::to_string(s) + " on " + gameObject()->path() + "; clamped to " +
                     std::to_string(to));
        s = to;
    }
    m_fontSize = s;
}

std::string Text::StripRichText(const std::string& s) {
    return RichText::Strip(s);
}

std::string Text::displayText() const {
    return m_richText ? StripRichText(m_text) : m_text;
}

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    if (!c) return 1;
    Canvas* root = c->rootCanvas();
    return root->renderMode() == RenderMode::WorldSpace ? 1.f : root->scaleFactor();
}

int Text::cachedFontSize() const {
    if (!m_bestFit) return m_fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return m_fontSize;
    Rect r = rt->rect();
    std::string t = displayText();
    RenderDevice& dev = Graphics::device();
    const Font* f = m_font ? m_font.get() : Font::Default().get();
    bool wrap = m_hOverflow == HorizontalWrapMode::Wrap;
    // The margin of 0.01 keeps rounding in the measurement from rejecting a size that just fits.
    auto fits = [&](int size) {
        Vector2 m = dev.MeasureText(t, f, static_cast<float>(size), wrap ? r.width : 0);
        return (wrap || m.x <= r.width + 0.01f) && m.y * m_lineSpacing <= r.height + 0.01f &&
               (!wrap || m.x <= r.width + 0.01f);
    };
    int lo = std::clamp(std::min(m_minSize, m_maxSize), 1, kMaxFontSize);
    int hi = std::clamp(std::max(m_minSize, m_maxSize), 1, kMaxFontSize);
    // The smallest size is returned even when it does not fit, so the text may then exceed the
    // rectangle.
    if (!fits(lo)) return lo;
    // Binary search for the largest fitting size, relying on smaller sizes fitting whenever a
    // larger one does; lo is known to fit throughout.
    while (lo < hi) {
        // Rounding up guarantees progress: with lo 10 and hi 11, mid is 11, whereas rounding down
        // would keep testing 10 forever.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

float Text::preferredWidth() const {
    const Font* f = m_font ? m_font.get() : Font::Default().get();
    return Graphics::device().MeasureText(displayText(), f, static_cast<float>(m_fontSize)).x;
}
float Text::preferredHeight() const {
    const Font* f = m_font ? m_font.get() : Font::Default().get();
    RectTransform* rt = rectTransform();
    // With wrapping on, the height depends on the rectangle's current width.
    float w = rt && m_hOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0;
    return Graphics::device().MeasureText(displayText(), f, static_cast<float>(m_fontSize), w).y *
           m_lineSpacing;
}

void Text::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const std::string& t = m_text;
    // Tested without tags, so text made up only of recognised tags is not drawn.
    if (displayText().empty()) return;
    Color col = drawColor(ctx);
    if (col.a <= 0) return;
    Rect dr = ctx.DeviceBounds(*rt);
    Rect lr = rt->rect();
    // Device pixels per canvas unit: a rectangle 100 wide covering 200 pixels gives 2, so size 14
    // is drawn at 28.
    float scale = lr.width > 0 ? dr.width / lr.width : (lr.height > 0 ? dr.height / lr.height : 1.f);
    TextDraw d;
    d.text = t;
    d.font = m_font ? m_font.get() : nullptr;
    d.pixelSize = static_cast<float>(cachedFontSize()) * scale;
    d.color = col;
    d.rect = dr;
    // The cast needs TextAlign to list its values in the same order as TextAnchor.
    d.align = static_cast<TextAlign>(static_cast<int>(m_alignment));
    d.wrap = m_hOverflow == HorizontalWrapMode::Wrap;
    d.lineSpacing = m_lineSpacing;
    d.richText = m_richText;
    d.markSizeScale = scale;
    for (Outline* o : GetComponents<Outline>())
        if (o->enabled()) {
            d.outline = true;
            Color oc = o->effectColor();
            if (o->useGraphicAlpha()) oc.a *= col.a;
            d.outlineColor = oc;
            Vector2 e = o->effectDistance();
            // The larger offset sets the width: distance (1, -2) at scale 2 gives 4.5, cut to 4.
            d.outlineWidth = static_cast<int>(
                std::clamp(std::max(std::abs(e.x), std::abs(e.y)) * scale + 0.5f, 1.f, 100.f));
            break;
        }
    ctx.device->DrawText(d);
}

} // namespace engine
