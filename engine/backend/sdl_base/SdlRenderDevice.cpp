/*
 * Draws the engine's frames through an SDL_Renderer. DrawGeometry collects triangles into one
 * batch while texture and blend mode stay the same; operations that draw directly or change the
 * clip flush it first, so that output keeps the order of the calls. Uploaded textures and rendered
 * lines of text are cached as SDL textures, and opened fonts are cached beside them. BeginFrame
 * drops the textures whose Texture2D is gone and the lines of text unused for a while, then the
 * frame is drawn and closed with EndFrame or Present. The device owns the renderer and destroys it
 * after the textures that belong to it.
 */
#include "engine/backend/sdl_base/SdlRenderDevice.h"

#include "engine/core/Log.h"
#include "engine/formats/Files.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// Flush passes RenderVertex arrays to SDL as SDL_Vertex without converting them; these checks stop
// the build if the layouts drift apart.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
// How many frames a rendered line of text may go unused before BeginFrame destroys its texture.
constexpr std::uint64_t kTextKeepFrames = 120;

SDL_BlendMode sdlBlend(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

/// A pixel coordinate, clamped into a range where sums of two stay ints (NaN answers 0).
int pixel(float v) {
    // Two values of 1e8 add up to 2e8, well inside an int. NaN is tested separately because
    // clamping does not remove it, and casting it is undefined.
    constexpr float kLimit = 1e8f;
    return std::isnan(v) ? 0 : static_cast<int>(std::floor(std::clamp(v + 0.5f, -kLimit, kLimit)));
}

// Rounds the edges, not the size, so adjoining areas meet without gap or overlap. x = 0.4 with
// width 10.2 covers 0 to 11, and a neighbour starting at 10.6 begins at 11. A negative width or
// height becomes 0.
SDL_Rect toSdl(const Rect& r) {
    int x0 = pixel(r.x), y0 = pixel(r.y);
    int x1 = pixel(r.x + r.width), y1 = pixel(r.y + r.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// A font size in pixels: from 1 to 2048 (NaN answers 1).
int fontPixels(float pixelSize) {
    return std::isnan(pixelSize) ? 1 : static_cast<int>(std::lround(std::clamp(pixelSize, 1.f, 2048.f)));
}
} // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, const char* name)
    : m_renderer(renderer), m_name(name) {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
    // The listener just notes the id. The SDL texture may still be used by the waiting batch, so
    // it is destroyed in BeginFrame, after a flush.
    m_listener = Texture2D::AddDestroyListener([this](std::uint64_t id) { m_dead.push_back(id); });
    m_vertices.reserve(4096);
    m_indices.reserve(6144);
}

// The listener goes first because it captures `this`. The textures go before the renderer, since
// SDL_DestroyRenderer frees its textures too and their pointers would then be stale.
SdlRenderDevice::~SdlRenderDevice() {
    Texture2D::RemoveDestroyListener(m_listener);
    dropAll();
    for (auto& [k, f] : m_fonts)
        TTF_CloseFont(f);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
}

// Discards the waiting batch without drawing it, as its texture is about to be destroyed. Fonts
// stay, since they do not depend on the renderer.
void SdlRenderDevice::dropAll() {
    m_vertices.clear();
    m_indices.clear();
    m_batchTexture = nullptr;
    for (auto& [id, e] : m_textures)
        SDL_DestroyTexture(e.texture);
    m_textures.clear();
    for (auto& [k, e] : m_text)
        SDL_DestroyTexture(e.texture);
    m_text.clear();
    m_dead.clear();
}

// Takes ownership of `renderer`, which must not be the current one, as that is destroyed here.
// Textures belong to one renderer, so the caches are emptied and fill again as things are drawn.
void SdlRenderDevice::ReplaceRenderer(SDL_Renderer* renderer) {
    dropAll();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    m_renderer = renderer;
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    // Without a renderer the size is 0, which ReadPixels relies on to stop before it calls SDL.
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

void SdlRenderDevice::BeginFrame(Color clear) {
    // Comes before the cleanup below, which may destroy the texture the waiting batch uses.
    Flush();
    ++m_frame;
    m_batches = 0;
    for (std::uint64_t id : m_dead) {
        // A Texture2D that was never drawn has no entry here, so its id may not be found.
        auto it = m_textures.find(id);
        if (it != m_textures.end()) {
            SDL_DestroyTexture(it->second.texture);
            m_textures.erase(it);
        }
    }
    m_dead.clear();
    for (auto it = m_text.begin(); it != m_text.end();) {
        // lastFrame is never ahead of m_frame, so the unsigned difference cannot wrap. A line last
        // used in frame 10 survives frame 130 (difference 120) and goes in frame 131.
        if (m_frame - it->second.lastFrame > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = m_text.erase(it);
        } else {
            ++it;
        }
    }
    // The cleanup above runs even while drawing is skipped, so the caches do not grow with dead
    // entries.
    if (m_skip) return;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(m_renderer);
}

void SdlRenderDevice::Clear(Color c, const Rect* area) {
    if (m_skip) return;
    Flush();
    // Without blending the colour replaces what is there, alpha included; a transparent clear
    // would otherwise change nothing.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    if (area) {
        SDL_Rect r = toSdl(*area);
        SDL_RenderFillRect(m_renderer, &r);
    } else {
        // Fills the whole target but, unlike SDL_RenderClear, stays inside the current clip.
        SDL_RenderFillRect(m_renderer, nullptr);
    }
}

void SdlRenderDevice::SetClip(const Rect* area) {
    if (m_skip) return;
    // The waiting triangles were added under the old clip and have to be drawn before it changes.
    Flush();
    if (area) {
        SDL_Rect r = toSdl(*area);
        SDL_RenderSetClipRect(m_renderer, &r);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
    }
}

// Answers the cached upload while the version matches, otherwise uploads again. Null means the
// upload failed; nothing is cached then, so the next draw tries again, though the warning is keyed
// by the texture's name.
SDL_Texture* SdlRenderDevice::textureFor(const Texture2D* t) {
    auto it = m_textures.find(t->id());
    if (it != m_textures.end() && it->second.version == t->version()) return it->second.texture;
    if (it != m_textures.end()) {
        // The waiting batch may still point to the old texture, so it is drawn before that texture
        // is destroyed.
        if (m_batchTexture == it->second.texture) Flush();
        SDL_DestroyTexture(it->second.texture);
        m_textures.erase(it);
    }
    // The surface only borrows the texture's pixels: SDL reads them for the upload, and freeing
    // the surface leaves them alone. Rows are packed, hence a pitch of width * 4.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t->pixels().data()), t->width(),
                                           t->height(), 32, t->width() * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(m_renderer, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!tex) {
        Log::WarningOnce("sdl-texture:" + t->name(),
                         "Cannot upload texture " + t->name() + ": " + SDL_GetError());
        return nullptr;
    }
    m_textures[t->id()] = {tex, t->version()};
    return tex;
}

void SdlRenderDevice::DrawGeometry(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || indexCount <= 0 || m_skip) return;
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = textureFor(texture);
        // Going on with a null texture would draw the shape in plain vertex colours, so it is left
        // out.
        if (!tex) return;
    }
    // The limit applies to the batch, not to one call: a single call with more than 60000 vertices
    // still goes in whole, after a flush.
    if (tex != m_batchTexture || blend != m_batchBlend || m_vertices.size() + vertexCount > 60000) {
        Flush();
        m_batchTexture = tex;
        m_batchBlend = blend;
    }
    // Indices count from the call's own first vertex and are shifted to its place in the batch:
    // with 4 vertices waiting, 0, 1, 2 become 4, 5, 6.
    int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        m_indices.push_back(indices[i] + base);
}

void SdlRenderDevice::Flush() {
    if (m_indices.empty()) {
        m_vertices.clear();
        return;
    }
    // SDL takes the blend mode of textured geometry from the texture, and that of untextured
    // geometry from the renderer's draw state.
    if (m_batchTexture)
        SDL_SetTextureBlendMode(m_batchTexture, sdlBlend(m_batchBlend));
    else
        SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(m_batchBlend));
    SDL_RenderGeometry(m_renderer, m_batchTexture, reinterpret_cast<const SDL_Vertex*>(m_vertices.data()),
                       static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    ++m_batches;
    m_vertices.clear();
    m_indices.clear();
}

// Outline and style are set on the TTF_Font itself, so each mix of file, size, outline and
// boldness needs its own opened font. A null `font` means the default file.
_TTF_Font* SdlRenderDevice::fontFor(const Font* font, int size, int outline, bool bold) {
    const std::filesystem::path& file = font ? font->file() : Font::DefaultFile();
    std::string key =
        file.string() + "|" + std::to_string(size) + "|" + std::to_string(outline) + (bold ? "|b" : "");
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    // Only a regular file is opened: a FIFO or device in a font's place would block or never end.
    auto open = [size](const std::filesystem::path& p) -> TTF_Font* {
        if (Files::Exists(p)) return TTF_OpenFont(p.c_str(), size);
        // TTF_GetError reads SDL's error text, so setting it here gives the warnings below a
        // reason to print.
        SDL_SetError("not a regular file");
        return nullptr;
    };
    TTF_Font* f = open(file);
    if (!f && font) {
        Log::WarningOnce("ttf-open:" + file.string(),
                         "Cannot open font " + file.string() + ": " + TTF_GetError() + "; using the default");
        f = open(Font::DefaultFile());
    }
    if (!f) {
        Log::WarningOnce("ttf-open-default", std::string("Cannot open the default font: ") + TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(f, outline);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // A default font opened as a replacement is stored under the key of the font asked for, so the
    // file that failed is not tried again for it.
    m_fonts[key] = f;
    return f;
}

// Answers the cached texture of one line, rendering it on first use, and marks it as used in this
// frame. The entry stays owned by m_text.
SdlRenderDevice::TextEntry* SdlRenderDevice::lineTexture(const Font* font, int size, int outline,
                                                         const std::string& line, bool bold) {
    const std::filesystem::path& file = font ? font->file() : Font::DefaultFile();
    std::string key = file.string() + "|" + std::to_string(size) + "|" + std::to_string(outline) +
                      (bold ? "|b|" : "|") + line;
    auto it = m_text.find(key);
    if (it != m_text.end()) {
        it->second.lastFrame = m_frame;
        return &it->second;
    }
    TTF_Font* f = fontFor(font, size, outline, bold);
    if (!f) return nullptr;
    // Rendered in white so that blitLine can tint it; one texture then serves text of any colour,
    // and the key needs no colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(m_renderer, s);
    // Takes the size from the surface before it is freed.
    TextEntry e{tex, s->w, s->h, m_frame};
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return &(m_text[key] = e);
}

// Answers the widest line and the line skip times the number of lines, so 3 lines with a skip of
// 20 measure 60 high. Outlines and line spacing are not counted.
Vector2 SdlRenderDevice::MeasureText(std::string_view text, const Font* font, float pixelSize,
                                     float wrapWidth) {
    int size = fontPixels(pixelSize);
    TTF_Font* f = fontFor(font, size, 0);
    if (!f) return {};
    auto measure = [f](std::string_view s) {
        int w = 0, h = 0;
        // TTF_SizeUTF8 needs a terminating zero, which a string_view does not promise.
        std::string str(s);
        TTF_SizeUTF8(f, str.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    auto lines = TextLayout::BreakLines(text, wrapWidth, measure);
    float w = 0;
    for (auto& l : lines)
        w = std::max(w, measure(l));
    return {w, static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

void SdlRenderDevice::DrawText(const TextDraw& t) {
    if (t.text.empty() || m_skip) return;
    // Text is copied straight to the renderer, so shapes added earlier must be drawn first or they
    // would cover it.
    Flush();
    if (t.richText && RichText::HasMarks(t.text)) {
        drawRichText(t);
        return;
    }
    int size = fontPixels(t.pixelSize);
    TTF_Font* f = fontFor(t.font, size, 0);
    if (!f) return;
    auto measure = [f](std::string_view s) {
        int w = 0, h = 0;
        std::string str(s);
        TTF_SizeUTF8(f, str.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    auto lines = TextLayout::BreakLines(t.text, t.wrap ? t.rect.width : 0, measure);
    float skip = static_cast<float>(TTF_FontLineSkip(f)) * t.lineSpacing;
    std::vector<float> widths;
    float blockW = 0;
    for (auto& l : lines) {
        widths.push_back(measure(l));
        blockW = std::max(blockW, widths.back());
    }
    // Spacing counts between lines only, and the last line adds the font height: 3 lines with a
    // skip of 20 and a height of 18 make 58.
    float blockH = skip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(f));
    Vector2 origin = TextLayout::Place(t.rect, {blockW, blockH}, t.align);
    int ow = t.outline ? std::max(1, t.outlineWidth) : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but keeps its row, because y is worked out from the index.
        if (lines[i].empty()) continue;
        float x = std::floor(origin.x + TextLayout::LineOffset(blockW, widths[i], t.align) + 0.5f);
        float y = std::floor(origin.y + skip * static_cast<float>(i) + 0.5f);
        blitLine(t, size, false, lines[i], x, y, t.color, ow);
    }
}

// Draws the outline first and the fill over it. The outlined texture has a border of `ow` pixels
// on each side, so it is shifted up and left by that much to make the letters coincide.
void SdlRenderDevice::blitLine(const TextDraw& t, int size, bool bold, const std::string& line, float x,
                               float y, Color color, int ow) {
    if (ow > 0) {
        if (TextEntry* e = lineTexture(t.font, size, ow, line, bold)) {
            SDL_SetTextureColorMod(e->texture, ToByte(t.outlineColor.r), ToByte(t.outlineColor.g),
                                   ToByte(t.outlineColor.b));
            // Multiplying by the text's alpha makes the outline fade with it: 0.5 and 0.5 give
            // 0.25.
            SDL_SetTextureAlphaMod(e->texture, ToByte(t.outlineColor.a * color.a));
            SDL_FRect dst{x - static_cast<float>(ow), y - static_cast<float>(ow), static_cast<float>(e->w),
                          static_cast<float>(e->h)};
            SDL_RenderCopyF(m_renderer, e->texture, nullptr, &dst);
        }
    }
    if (TextEntry* e = lineTexture(t.font, size, 0, line, bold)) {
        SDL_SetTextureColorMod(e->texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
        SDL_SetTextureAlphaMod(e->texture, ToByte(color.a));
        SDL_FRect dst{x, y, static_cast<float>(e->w), static_cast<float>(e->h)};
        SDL_RenderCopyF(m_renderer, e->texture, nullptr, &dst);
    }
}

// Lays out marked-up text in the same steps as DrawText, but with a font chosen for each span, so
// line heights and baselines can differ.
void SdlRenderDevice::drawRichText(const TextDraw& t) {
    const std::vector<RichTextSpan> spans = RichText::Parse(t.text);
    auto pixels = [&](const RichTextSpan& s) {
        // A size from a mark is scaled, while the text's own size is used as it is: a mark of 20
        // with a scale of 1.5 gives 30. A span size of 0 or less means the text's size.
        return fontPixels(s.size > 0 ? s.size * t.markSizeScale : t.pixelSize);
    };
    auto face = [&](const RichTextSpan& s) { return fontFor(t.font, pixels(s), 0, s.bold); };
    // These callbacks let BreakRich measure the spans with the same fonts that draw them. A font
    // that cannot be opened measures 0.
    RichMetrics m;
    m.width = [&](const RichTextSpan& s, std::string_view text) {
        int w = 0, h = 0;
        std::string str(text);
        if (TTF_Font* f = face(s)) TTF_SizeUTF8(f, str.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    m.ascent = [&](const RichTextSpan& s) {
        TTF_Font* f = face(s);
        return f ? static_cast<float>(TTF_FontAscent(f)) : 0.f;
    };
    m.height = [&](const RichTextSpan& s) {
        TTF_Font* f = face(s);
        return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.f;
    };
    const std::vector<RichLine> lines = TextLayout::BreakRich(spans, t.wrap ? t.rect.width : 0, m);
    float blockW = 0, blockH = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        blockW = std::max(blockW, lines[i].width);
        // The last line is not stretched by the spacing: heights 20 and 30 with a spacing of 1.5
        // make 20 * 1.5 + 30 = 60.
        blockH += lines[i].height * (i + 1 < lines.size() ? t.lineSpacing : 1.f);
    }
    const Vector2 origin = TextLayout::Place(t.rect, {blockW, blockH}, t.align);
    const int ow = t.outline ? std::max(1, t.outlineWidth) : 0;
    float y = origin.y;
    for (const RichLine& line : lines) {
        const float x0 = origin.x + TextLayout::LineOffset(blockW, line.width, t.align);
        for (const RichPiece& p : line.pieces) {
            const RichTextSpan& s = spans[p.span];
            Color c = t.color;
            // A mark's colour replaces the text's, but its alpha is multiplied, so coloured words
            // fade along with the rest.
            if (s.color) c = Color(s.color->r, s.color->g, s.color->b, s.color->a * t.color.a);
            // Puts the spans of a line on one baseline: where the line's ascent is 24 and the
            // span's is 16, the span starts 8 pixels lower.
            const float py = std::floor(y + line.ascent - m.ascent(s) + 0.5f);
            blitLine(t, pixels(s), s.bold, p.text, std::floor(x0 + p.x + 0.5f), py, c, ow);
        }
        y += line.height * t.lineSpacing;
    }
}

void SdlRenderDevice::EndFrame() {
    Flush();
    // Sends the commands SDL has queued without showing the frame; Present does the showing.
    SDL_RenderFlush(m_renderer);
}

void SdlRenderDevice::Present() {
    Flush();
    SDL_RenderPresent(m_renderer);
}

// Fills `rgba` with packed rows of R, G, B, A. The clip is lifted and not put back. After a false
// answer the buffer's contents mean nothing.
bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba) {
    Flush();
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return false;
    rgba.resize(static_cast<std::size_t>(w) * h * 4);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0) {
        Log::Warning(std::string("Cannot read the screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

namespace {
/// An SDL write stream into a byte vector (the encoder's output, written to disk in one go); the position
/// is kept in data2 as an offset.
std::vector<std::uint8_t>& rwBytes(SDL_RWops* c) {
    // data1 points to the caller's vector, which the stream does not own and which must outlive
    // it.
    return *static_cast<std::vector<std::uint8_t>*>(c->hidden.unknown.data1);
}
std::size_t rwPos(SDL_RWops* c) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(c->hidden.unknown.data2));
}
void rwSetPos(SDL_RWops* c, std::size_t at) {
    // The offset is stored as a pointer value that is never dereferenced, so the stream needs no
    // state object of its own.
    c->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(at));
}

SDL_RWops* vectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rwSetPos(rw, 0);
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(rwBytes(c).size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(rwPos(c))
                                              : static_cast<Sint64>(rwBytes(c).size());
        // SDL_SetError answers -1, which is also how a seek reports failure.
        if (base + offset < 0) return SDL_SetError("seek before the start");
        // A position past the end is allowed; the next write that stores bytes enlarges the vector
        // and leaves zeros in the gap.
        rwSetPos(c, static_cast<std::size_t>(base + offset));
        return base + offset;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t num) -> size_t {
        auto& v = rwBytes(c);
        const std::size_t at = rwPos(c), n = size * num;
        // Grows but never shrinks: after a seek back to 10 in 100 bytes, writing 4 bytes replaces
        // those and keeps the size at 100.
        if (v.size() < at + n) v.resize(at + n);
        if (n > 0) std::memcpy(v.data() + at, p, n);
        rwSetPos(c, at + n);
        // SDL counts objects written, not bytes.
        return num;
    };
    rw->close = [](SDL_RWops* c) -> int {
        // Frees the stream alone; the bytes stay in the caller's vector.
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}
} // namespace

bool SdlRenderDevice::SavePng(const std::filesystem::path& file) {
    std::vector<std::uint8_t> px;
    if (!ReadPixels(px)) return false;
    int w = width(), h = height();
    // Opaque copy: the screen has no meaningful alpha.
    for (std::size_t i = 3; i < px.size(); i += 4)
        px[i] = 255;
    // The surface borrows `px`, which therefore has to live until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    std::vector<std::uint8_t> png;
    SDL_RWops* rw = s ? vectorWriter(png) : nullptr;
    // The argument 1 makes the encoder close the stream, so it is not closed again here.
    const bool encoded = rw && IMG_SavePNG_RW(s, rw, 1) == 0 && !png.empty();
    if (!encoded) Log::Warning("Cannot write screenshot " + file.string() + ": " + IMG_GetError());
    if (s) SDL_FreeSurface(s);
    if (!encoded) return false;
    // Written whole or not at all: a full disk or a failed rename leaves no short picture behind.
    if (Files::WriteBytes(file, png)) return true;
    Log::Warning("Cannot write screenshot " + file.string());
    return false;
}

} // namespace engine
