#pragma once
// What the engine draws with. Coordinates are device pixels, origin at the top-left corner, y down.
// Implementations: the SDL window renderer, the SDL software renderer on an offscreen surface (headless
// screenshots) and NullRenderDevice, which only records the calls (tests).
// A frame is BeginFrame, any draws, EndFrame; Present shows it where there is something to show it on.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class Texture2D;

/// One corner of drawn geometry; laid out like SDL_Vertex so devices can pass it through.
struct RenderVertex {
    Vector2 position;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Vector2 uv;
};

enum class BlendMode { Alpha, Additive };

enum class TextAlign {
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

/// A text to draw inside a rectangle of device pixels.
struct TextDraw {
    std::string_view text;      ///< UTF-8; '\n' breaks lines
    const Font* font = nullptr; ///< null: the default font
    float pixelSize = 14;       ///< line height of the face in pixels
    Color color;
    Rect rect; ///< device pixels
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = false; ///< break lines at spaces to fit rect.width
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor = Color::black();
    int outlineWidth = 1;    ///< pixels
    bool richText = false;   ///< draw the <b>, <color=...> and <size=...> marks of RichText.h
    float markSizeScale = 1; ///< pixels per unit of a <size=N> mark
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Short name for log lines ("null", "offscreen", "window").
    virtual const char* name() const = 0;

    /// Starts a frame: the whole target is cleared to `clear` (the frame's only full clear).
    virtual void BeginFrame(Color clear) = 0;
    /// Fills `area` (device pixels; null: everything) with a colour, ignoring blending.
    virtual void Clear(Color color, const Rect* area = nullptr) = 0;
    /// Limits drawing to `area` (null: no limit).
    virtual void SetClip(const Rect* area) = 0;
    /// Draws triangles; `texture` null draws plain colour. Indices run in threes.
    virtual void DrawGeometry(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) = 0;
    /// Draws a text (see TextDraw).
    virtual void DrawText(const TextDraw& text) = 0;
    /// The size in pixels `text` takes at `pixelSize` (lines broken at '\n', and at spaces to fit
    /// `wrapWidth` when it is above zero).
    virtual Vector2 MeasureText(std::string_view text, const Font* font, float pixelSize,
                                float wrapWidth = 0) = 0;
    /// Finishes the frame's drawing (pending batches are sent).
    virtual void EndFrame() = 0;
    /// Shows the frame (windows); nothing offscreen.
    virtual void Present() = 0;
    /// The current pixels as RGBA bytes, rows from the top; false when the device holds no pixels.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba) = 0;
    /// Writes the current pixels to a PNG file; false (and a log line) when it cannot.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
    /// Follows a change of the target's size (window resize).
    virtual void Resize(int w, int h) = 0;
    /// While on, the frame's drawing calls change no pixel (measuring text still works); the pixels of the
    /// last drawn frame stay. Devices that draw nothing ignore it.
    virtual void SkipDrawing(bool) {}
    /// The switch of SkipDrawing.
    virtual bool skipsDrawing() const { return false; }

    /// A quad with corners in order bottom-left, bottom-right, top-right, top-left and their texture
    /// coordinates, tinted by `color`. Channels above 1 brighten the texture: the part above 1 is added in
    /// a second, additive pass.
    void DrawQuad(const Texture2D* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color,
                  BlendMode blend = BlendMode::Alpha);
    /// A plain rectangle of device pixels.
    void FillRect(Rect area, Color color, BlendMode blend = BlendMode::Alpha);

    /// A channel in 0..1 as a byte, rounded.
    static std::uint8_t ToByte(float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    }
};

} // namespace engine
