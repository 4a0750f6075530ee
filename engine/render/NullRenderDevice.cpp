/*
 * Answers the render device calls by appending a record of each clear, clip, geometry and text
 * call to a list, in call order. BeginFrame empties that list, so it holds one frame's calls and
 * stays readable after the frame ends. Text is measured by a fixed formula without looking at the
 * font, and pixels cannot be saved.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullRenderDevice::BeginFrame(Color clear) {
    // References from calls() into the previous frame's records become invalid here.
    m_calls.clear();
    ++m_framesBegun;
    Call c;
    c.kind = Kind::Clear;
    c.color = clear;
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::Clear(Color color, const Rect* area) {
    Call c;
    c.kind = Kind::Clear;
    c.color = color;
    // A null area is kept as hasArea false, which tells a clear of everything from one of an empty
    // rectangle.
    if (area) {
        c.area = *area;
        c.hasArea = true;
    }
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::SetClip(const Rect* area) {
    Call c;
    c.kind = Kind::Clip;
    if (area) {
        c.area = *area;
        c.hasArea = true;
    }
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::DrawGeometry(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                                    const int*, int indexCount, BlendMode blend) {
    Call c;
    c.kind = Kind::Geometry;
    c.texture = texture ? texture->name() : std::string();
    // Vertices are copied, so the caller may reuse its buffer after the call; of the indices only
    // the count is kept.
    c.vertices.assign(vertices, vertices + vertexCount);
    c.indexCount = indexCount;
    c.blend = blend;
    m_calls.push_back(std::move(c));
}

void NullRenderDevice::DrawText(const TextDraw& t) {
    Call c;
    c.kind = Kind::Text;
    if (t.richText && RichText::HasMarks(t.text)) {
        c.text = RichText::Strip(t.text);
        c.spans = RichText::Parse(t.text);
    } else {
        c.text = std::string(t.text);
    }
    c.color = t.color;
    c.area = t.rect;
    c.hasArea = true;
    c.pixelSize = t.pixelSize;
    c.align = t.align;
    c.outline = t.outline;
    m_calls.push_back(std::move(c));
}

// The same measure breaks the lines and sizes them. Ten code points at pixel size 16 on one line
// give 80 by 20: the height of 19.2 is rounded up.
Vector2 NullRenderDevice::MeasureText(std::string_view text, const Font*, float pixelSize, float wrapWidth) {
    auto measure = [pixelSize](std::string_view s) { return 0.5f * pixelSize * TextLayout::CodePoints(s); };
    auto lines = TextLayout::BreakLines(text, wrapWidth, measure);
    float w = 0;
    for (auto& l : lines)
        w = std::max(w, measure(l));
    return {std::ceil(w), std::ceil(1.2f * pixelSize * static_cast<float>(lines.size()))};
}

bool NullRenderDevice::SavePng(const std::filesystem::path& file) {
    Log::Warning("Cannot write " + file.string() + ": the null render device holds no pixels");
    return false;
}

std::vector<std::string> NullRenderDevice::drawnTextures() const {
    std::vector<std::string> out;
    for (auto& c : m_calls)
        if (c.kind == Kind::Geometry) out.push_back(c.texture);
    return out;
}

} // namespace engine
