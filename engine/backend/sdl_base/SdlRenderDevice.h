#pragma once
// A render device over an SDL_Renderer (a window's or a software renderer on a surface). Consecutive draws
// with the same texture and blend mode are sent as one SDL_RenderGeometry call. Textures are uploaded on
// first use and dropped when the Texture2D dies. Text is drawn with SDL2_ttf; each line's picture is kept
// while it is drawn and dropped after two seconds' worth of frames unused.
#include "engine/render/RenderDevice.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    /// Draws through `renderer` (owned: destroyed with the device).
    SdlRenderDevice(SDL_Renderer* renderer, const char* name);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int width() const override;
    int height() const override;
    const char* name() const override { return m_name; }
    void BeginFrame(Color clear) override;
    void Clear(Color color, const Rect* area = nullptr) override;
    void SetClip(const Rect* area) override;
    void DrawGeometry(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) override;
    void DrawText(const TextDraw& text) override;
    Vector2 MeasureText(std::string_view text, const Font* font, float pixelSize,
                        float wrapWidth = 0) override;
    void EndFrame() override;
    void Present() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override;
    bool SavePng(const std::filesystem::path& file) override;
    void Resize(int, int) override {}
    void SkipDrawing(bool skip) override { m_skip = skip; }
    bool skipsDrawing() const override { return m_skip; }

    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    /// Sends the pending batch.
    void Flush();
    /// Number of SDL_RenderGeometry calls sent since the last BeginFrame.
    int batchesSent() const { return m_batches; }

protected:
    /// Swaps the underlying renderer (the old one is destroyed with every cached texture).
    void ReplaceRenderer(SDL_Renderer* renderer);

private:
    struct TexEntry {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
    };
    SDL_Texture* textureFor(const Texture2D* t);
    _TTF_Font* fontFor(const Font* font, int size, int outline, bool bold = false);
    TextEntry* lineTexture(const Font* font, int size, int outline, const std::string& line,
                           bool bold = false);
    /// One line of one look at (x, y), its outline first when `outline` is above 0.
    void blitLine(const TextDraw& t, int size, bool bold, const std::string& line, float x, float y,
                  Color color, int outline);
    void drawRichText(const TextDraw& t);
    void dropAll();

    SDL_Renderer* m_renderer = nullptr;
    const char* m_name;
    std::unordered_map<std::uint64_t, TexEntry> m_textures;
    std::vector<std::uint64_t> m_dead; // textures destroyed since the last frame
    int m_listener = 0;
    // The batch being collected.
    SDL_Texture* m_batchTexture = nullptr;
    BlendMode m_batchBlend = BlendMode::Alpha;
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
    int m_batches = 0;
    std::map<std::string, _TTF_Font*> m_fonts;
    std::unordered_map<std::string, TextEntry> m_text;
    std::uint64_t m_frame = 0;
    bool m_skip = false;
};

} // namespace engine
