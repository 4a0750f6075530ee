#pragma once
// A render device that draws nothing and records every call, for tests. Text is measured as 0.5 pixel size
// per code point and 1.2 pixel sizes per line.
#include "engine/render/RenderDevice.h"
#include "engine/render/RichText.h"

#include <string>
#include <vector>

namespace engine {

class NullRenderDevice : public RenderDevice {
public:
    enum class Kind { Clear, Clip, Geometry, Text };
    struct Call {
        Kind kind = Kind::Geometry;
        std::string texture; ///< texture name ("" for plain colour)
        std::vector<RenderVertex> vertices;
        int indexCount = 0;
        BlendMode blend = BlendMode::Alpha;
        Color color; ///< clear colour, text colour
        Rect area;   ///< clear area, clip, text rectangle
        bool hasArea = false;
        std::string text;                ///< as read on screen (rich-text marks removed)
        std::vector<RichTextSpan> spans; ///< the looks of a rich text; empty for plain text
        float pixelSize = 0;
        TextAlign align = TextAlign::UpperLeft;
        bool outline = false;
    };

    explicit NullRenderDevice(int w = 1280, int h = 720) : m_width(w), m_height(h) {}

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    const char* name() const override { return "null"; }
    void BeginFrame(Color clear) override;
    void Clear(Color color, const Rect* area = nullptr) override;
    void SetClip(const Rect* area) override;
    void DrawGeometry(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void DrawText(const TextDraw& text) override;
    Vector2 MeasureText(std::string_view text, const Font* font, float pixelSize,
                        float wrapWidth = 0) override;
    void EndFrame() override { ++m_framesEnded; }
    void Present() override {}
    bool ReadPixels(std::vector<std::uint8_t>&) override { return false; }
    bool SavePng(const std::filesystem::path& file) override;
    void Resize(int w, int h) override {
        m_width = w;
        m_height = h;
    }

    /// The calls since the last BeginFrame.
    const std::vector<Call>& calls() const { return m_calls; }
    /// Texture names of the geometry calls since the last BeginFrame, in order.
    std::vector<std::string> drawnTextures() const;
    int framesBegun() const { return m_framesBegun; }
    int framesEnded() const { return m_framesEnded; }

private:
    int m_width, m_height;
    std::vector<Call> m_calls;
    int m_framesBegun = 0;
    int m_framesEnded = 0;
};

} // namespace engine
