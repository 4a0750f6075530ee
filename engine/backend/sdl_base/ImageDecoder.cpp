/*
 * Turns the bytes of a picture file into a Texture2D, either at once or as a deferred texture
 * whose pixels are decoded later. The format is recognised from the content and the size is taken
 * from the header, so that a picture declared too large is turned away before SDL_image unpacks
 * it. Decoded surfaces go through surfacePixels, which yields tightly packed RGBA rows. The
 * deferred path takes PNG and SVG files that pass its header checks and hands other files, with
 * the bytes already read, to the immediate path. InstallImageDecoder records the thread that the
 * deferred callback later compares itself with.
 */
#include "engine/backend/sdl_base/ImageDecoder.h"

#include "engine/core/Log.h"
#include "engine/formats/Files.h"
#include "engine/formats/Xml.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Atomic because the deferred callback may read it on another thread. Until InstallImageDecoder
// runs it holds an id that equals no running thread.
std::atomic<std::thread::id> s_mainThread; ///< the thread that installed the decoder

bool isPng(std::span<const std::uint8_t> b) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

// Searches the first 4096 bytes because an XML declaration, comments or a doctype may stand before
// the root element. A match is a hint; SvgSize then parses the document.
bool looksLikeSvg(std::span<const std::uint8_t> b) {
    std::string head(reinterpret_cast<const char*>(b.data()), std::min<std::size_t>(b.size(), 4096));
    return head.find("<svg") != std::string::npos;
}

// Needs four readable bytes at `p`; the callers check the length. The casts come before the shifts
// because a first byte of 0x80 or more, shifted by 24 as a signed int, would not fit. Bytes 00 00
// 02 80 give 640.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t be16(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 8) | p[1];
}
// Low byte first: 40 01 gives 0x0140, which is 320.
std::uint32_t le16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}
std::uint32_t le24(const std::uint8_t* p) {
    return le16(p) | (std::uint32_t(p[2]) << 16);
}
std::uint32_t le32(const std::uint8_t* p) {
    return le24(p) | (std::uint32_t(p[3]) << 24);
}

/// A raster format SDL_image reads besides PNG: its name for IMG_LoadTyped_RW and its size from the header.
struct Raster {
    const char* type = nullptr; ///< null: not one of these formats
    long long w = -1, h = -1;   ///< -1: the header is cut short or unreadable
};

// Each early return leaves w and h at -1 with the type set, so the caller can tell a damaged JPEG
// from an unknown format.
Raster jpegSize(std::span<const std::uint8_t> b) {
    Raster r{"JPG"};
    // Walk the markers to the first start-of-frame, which holds the size.
    std::size_t i = 2;
    // Four bytes are needed at each stop: the marker pair and the two-byte segment length.
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return r;
        const std::uint8_t m = b[i + 1];
        if (m == 0xFF) {
            ++i; // fill byte
            continue;
        }
        // These markers stand alone, with no length field, so only their own two bytes are
        // skipped. Reading a length here would jump to a random place.
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so 2 is the smallest valid
        // value, and a segment of length 16 moves the walk on by 18.
        const std::size_t len = be16(&b[i + 2]);
        if (len < 2) return r;
        // C4, C8 and CC lie within the range of the frame markers but do not start a frame: they
        // are Huffman tables, a reserved code and arithmetic coding conditions.
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            // Nine bytes reach the end of the size: marker 2, length 2, sample precision 1, height
            // 2, width 2. The height comes first.
            if (i + 9 > b.size()) return r;
            r.h = be16(&b[i + 5]);
            r.w = be16(&b[i + 7]);
            return r;
        }
        i += 2 + len;
    }
    return r;
}

Raster rasterSize(std::span<const std::uint8_t> b) {
    auto starts = [&](const char* sig, std::size_t at = 0) {
        const std::size_t n = std::strlen(sig);
        return b.size() >= at + n && std::memcmp(b.data() + at, sig, n) == 0;
    };
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return jpegSize(b);
    if (starts("GIF87a") || starts("GIF89a")) {
        Raster r{"GIF"};
        if (b.size() >= 10) r.w = le16(&b[6]), r.h = le16(&b[8]);
        return r;
    }
    if (starts("BM")) {
        Raster r{"BMP"};
        if (b.size() < 26) return r;
        if (le32(&b[14]) == 12) { // the old core header: 16-bit sizes
            r.w = le16(&b[18]);
            r.h = le16(&b[20]);
        } else {
            // Read as signed, since a negative height is valid in a BMP. The fields of Raster are
            // long long, so negating even the lowest 32-bit value does not overflow.
            r.w = static_cast<std::int32_t>(le32(&b[18]));
            r.h = static_cast<std::int32_t>(le32(&b[22]));
            if (r.h < 0) r.h = -r.h; // top-down rows
            if (r.w < 0) r.w = -1;
        }
        return r;
    }
    // In a RIFF file the form type follows the tag and a four-byte size, hence offset 8; the name
    // of the first chunk is at 12.
    if (starts("RIFF") && starts("WEBP", 8)) {
        Raster r{"WEBP"};
        // Lossy data: each field holds 14 bits of size below 2 bits of scaling, which the mask
        // removes.
        if (starts("VP8 ", 12) && b.size() >= 30) {
            r.w = le16(&b[26]) & 0x3FFF;
            r.h = le16(&b[28]) & 0x3FFF;
        } else if (starts("VP8L", 12) && b.size() >= 25) {
            // Lossless data packs width - 1 in the low 14 bits and height - 1 in the next 14. For
            // 640x480 the two fields hold 639 and 479.
            const std::uint32_t bits = le32(&b[21]);
            r.w = (bits & 0x3FFF) + 1;
            r.h = ((bits >> 14) & 0x3FFF) + 1;
        } else if (starts("VP8X", 12) && b.size() >= 30) {
            r.w = le24(&b[24]) + 1;
            r.h = le24(&b[27]) + 1;
        }
        return r;
    }
    return {};
}

/// A length in pixels from an SVG attribute value ("120", "120px", "1.5e2"); -1 for other units.
double svgLength(const std::string& v) {
    // strtod stops at the unit, so "12pt" gives 12 and "pt", and the result is 12 * 96 / 72 = 16
    // pixels. "100%" has a unit not listed below and answers -1, which lets SvgSize turn to the
    // viewBox.
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    if (end == v.c_str()) return -1;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.pop_back();
    if (unit.empty() || unit == "px") return d;
    if (unit == "pt") return d * 96.0 / 72.0;
    if (unit == "in") return d * 96.0;
    if (unit == "cm") return d * 96.0 / 2.54;
    if (unit == "mm") return d * 96.0 / 25.4;
    return -1;
}

/// The RGBA bytes of a decoded surface (which it frees); empty, with the reason in `error`, on failure.
std::vector<std::uint8_t> surfacePixels(SDL_Surface* s, int& w, int& h, std::string& error) {
    // Takes ownership of `s`, which may be null when the loader failed; SDL_image's error text
    // then gives the reason.
    if (!s) {
        error = IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R, G, B, A
    SDL_FreeSurface(s);
    if (!rgba) {
        error = SDL_GetError();
        return {};
    }
    // Checks the size really decoded, which need not be the one the header gave.
    if (rgba->w > Texture2D::kMaxSize || rgba->h > Texture2D::kMaxSize) {
        error = "picture is " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + ", larger than " +
                std::to_string(Texture2D::kMaxSize) + "x" + std::to_string(Texture2D::kMaxSize);
        SDL_FreeSurface(rgba);
        return {};
    }
    std::vector<std::uint8_t> px(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4; the padding must not end
    // up in the packed result.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    w = rgba->w;
    h = rgba->h;
    SDL_FreeSurface(rgba);
    return px;
}

std::shared_ptr<Texture2D> fromSurface(SDL_Surface* s, const std::string& name, std::string& error) {
    int w = 0, h = 0;
    auto px = surfacePixels(s, w, h, error);
    if (px.empty()) return nullptr;
    return Texture2D::Create(name, w, h, std::move(px));
}

/// A PNG's size from its header, or false (with the reason) when it is cut short or too large.
bool pngSize(std::span<const std::uint8_t> bytes, long long& w, long long& h, std::string& error) {
    // The size ends at byte 24: signature 8, chunk length 4, chunk name 4, width 4, height 4.
    if (bytes.size() < 24) {
        error = "cut short";
        return false;
    }
    w = be32(bytes.data() + 16);
    h = be32(bytes.data() + 20);
    return true;
}

/// Whether a PNG opens with its header chunk and ends with its end chunk; a file cut short or damaged there
/// decodes at once, so its failure is told while it is read.
bool pngLooksWhole(std::span<const std::uint8_t> b) {
    static const std::uint8_t end[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // 8 bytes of signature, 25 of header chunk and 12 of end chunk make 45, the least a whole file
    // can have. Testing this first keeps both comparisons inside the data.
    return b.size() >= 8 + 25 + 12 && std::memcmp(b.data() + 12, "IHDR", 4) == 0 &&
           std::memcmp(b.data() + b.size() - 12, end, 12) == 0;
}

std::string tooLargeText(long long w, long long h) {
    return "picture is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than " +
           std::to_string(Texture2D::kMaxSize) + "x" + std::to_string(Texture2D::kMaxSize);
}

/// Decodes a PNG or an SVG of the size its header gives (w x h), the same on any thread.
std::vector<std::uint8_t> decodeSized(std::span<const std::uint8_t> bytes, bool svg, int w, int h,
                                      std::string& error) {
    // The stream reads straight from `bytes` without copying them. Its length is an int, so
    // callers first turn away anything longer than INT32_MAX.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = nullptr;
    if (svg) {
        // The sized SVG loader leaves the stream open, so it is closed by hand; the typed loader
        // below closes it itself because of the argument 1.
        s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    } else {
        s = IMG_LoadTyped_RW(rw, 1, "PNG");
    }
    int dw = 0, dh = 0;
    auto px = surfacePixels(s, dw, dh, error);
    // A deferred texture has already been given w x h, so pixels of another size are dropped. An
    // empty result keeps the error that surfacePixels set.
    if (!px.empty() && (dw != w || dh != h)) {
        error = "decoded as " + std::to_string(dw) + "x" + std::to_string(dh) + ", not the " +
                std::to_string(w) + "x" + std::to_string(h) + " its header gives";
        px.clear();
    }
    return px;
}

void logFailure(const std::filesystem::path& file, const std::string& resourcePath,
                const std::string& error) {
    std::string what = resourcePath.empty() ? file.string() : resourcePath;
    Log::WarningOnce("image-decode:" + file.string(), "Cannot read picture " + what + ": " + error);
}

} // namespace

bool ImageDecoder::SvgSize(std::string_view text, int& w, int& h) {
    auto doc = formats::Xml::Parse(text);
    if (!doc) return false;
    pugi::xml_node root = doc->document_element();
    std::string_view rootName = root.name();
    // Accepts a root with a namespace prefix too, such as "a:svg".
    if (rootName != "svg" && !rootName.ends_with(":svg")) return false;
    auto attr = [&](const char* name) -> std::string { return root.attribute(name).as_string(); };
    double dw = -1, dh = -1;
    std::string ws = attr("width"), hs = attr("height"), vb = attr("viewBox");
    if (!ws.empty()) dw = svgLength(ws);
    if (!hs.empty()) dh = svgLength(hs);
    // The viewBox fills in only what is missing. With height 50 and viewBox "0 0 200 100" the
    // width becomes 50 * 200 / 100 = 100; with neither given, its own width and height are used.
    if ((dw < 0 || dh < 0) && !vb.empty()) {
        double x, y, vw, vh;
        for (char& c : vb)
            if (c == ',') c = ' ';
        if (std::sscanf(vb.c_str(), "%lf %lf %lf %lf", &x, &y, &vw, &vh) == 4) {
            if (dw < 0 && dh < 0) {
                dw = vw;
                dh = vh;
            } else if (dw < 0) {
                dw = vh > 0 ? dh * vw / vh : -1;
            } else {
                dh = vw > 0 ? dw * vh / vw : -1;
            }
        }
    }
    // Also catches lengths that were missing, had an unknown unit or came from a viewBox with a
    // zero side.
    if (dw <= 0 || dh <= 0 || !std::isfinite(dw) || !std::isfinite(dh)) return false;
    // Capped before the cast, as converting a double beyond the int range is undefined; the
    // callers then report the capped size as too large. Rounding up keeps a partly covered last
    // pixel: 23.2 becomes 24.
    w = dw > 1e9 ? 1000000000 : static_cast<int>(std::ceil(dw));
    h = dh > 1e9 ? 1000000000 : static_cast<int>(std::ceil(dh));
    return true;
}

std::shared_ptr<Texture2D> ImageDecoder::DecodeBytes(std::span<const std::uint8_t> bytes,
                                                     const std::string& name, std::string& error) {
    const int maxSize = Texture2D::kMaxSize;
    auto tooLarge = [&](long long w, long long h) {
        error = tooLargeText(w, h);
        return nullptr;
    };
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "file too large";
        return nullptr;
    }
    if (isPng(bytes)) {
        // The header fields are unsigned 32-bit numbers; long long keeps values above INT32_MAX
        // positive, so the limit test catches them.
        long long w = 0, h = 0;
        if (!pngSize(bytes, w, h, error)) return nullptr;
        if (w > maxSize || h > maxSize) return tooLarge(w, h);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return fromSurface(IMG_LoadTyped_RW(rw, 1, "PNG"), name, error);
    }
    if (looksLikeSvg(bytes)) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        int w = 0, h = 0;
        if (SvgSize(text, w, h)) {
            if (w > maxSize || h > maxSize) return tooLarge(w, h);
            auto px = decodeSized(bytes, true, w, h, error);
            return px.empty() ? nullptr : Texture2D::Create(name, w, h, std::move(px));
        }
        error = "the SVG size cannot be read (width and height in px, pt, in, cm or mm, or a viewBox)";
        return nullptr;
    }
    // A known signature without a usable size gets its own message instead of falling through to
    // the "not a PNG..." one.
    if (Raster r = rasterSize(bytes); r.type) {
        if (r.w <= 0 || r.h <= 0) {
            error = std::string("the ") + r.type + " header is cut short or gives no size";
            return nullptr;
        }
        if (r.w > maxSize || r.h > maxSize) return tooLarge(r.w, r.h);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return fromSurface(IMG_LoadTyped_RW(rw, 1, r.type), name, error);
    }
    error = "not a PNG, SVG, JPEG, GIF, BMP or WebP picture";
    return nullptr;
}

namespace {

/// Decodes a file's bytes (or tells it could not be read) at once, with one log line on failure.
std::shared_ptr<Texture2D> decodeRead(const std::optional<std::vector<std::uint8_t>>& bytes,
                                      const std::filesystem::path& file, const std::string& resourcePath) {
    std::string error;
    std::shared_ptr<Texture2D> tex;
    // An empty optional means the file could not be read; a file read with no bytes goes on to
    // DecodeBytes, which reports it as empty.
    if (bytes)
        tex = ImageDecoder::DecodeBytes(*bytes, resourcePath.empty() ? file.stem().string() : resourcePath,
                                        error);
    else
        error = "cannot read " + file.string();
    if (!tex) logFailure(file, resourcePath, error);
    return tex;
}

} // namespace

std::shared_ptr<Texture2D> ImageDecoder::DecodeFile(const std::filesystem::path& file,
                                                    const std::string& resourcePath) {
    return decodeRead(Files::ReadBytes(file), file, resourcePath);
}

std::shared_ptr<Texture2D> ImageDecoder::DecodeFileDeferred(const std::filesystem::path& file,
                                                            const std::string& resourcePath) {
    auto bytes = Files::ReadBytes(file);
    if (!bytes || bytes->empty() || bytes->size() > static_cast<std::size_t>(INT32_MAX))
        return decodeRead(bytes, file, resourcePath);
    std::span<const std::uint8_t> view(*bytes);
    long long w = 0, h = 0;
    bool svg = false;
    std::string error;
    if (isPng(view)) {
        // A PNG that fails here is decoded at once, so that its error is logged during loading
        // rather than at first use.
        if (!pngLooksWhole(view) || !pngSize(view, w, h, error) || w <= 0 || h <= 0)
            return decodeRead(bytes, file, resourcePath);
    } else if (looksLikeSvg(view)) {
        int sw = 0, sh = 0;
        std::string_view text(reinterpret_cast<const char*>(view.data()), view.size());
        if (!SvgSize(text, sw, sh)) return decodeRead(bytes, file, resourcePath);
        w = sw;
        h = sh;
        svg = true;
    } else {
        return decodeRead(bytes, file, resourcePath); // other formats decode at once
    }
    // Past this test both sides fit in an int, which makes the casts below exact.
    if (w > Texture2D::kMaxSize || h > Texture2D::kMaxSize) {
        logFailure(file, resourcePath, tooLargeText(w, h));
        return nullptr;
    }
    std::string what = resourcePath.empty() ? file.string() : resourcePath;
    // Copies of the callback share this one buffer, and it lives until the last of them is gone.
    // `view` is not used after the move.
    auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes));
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    return Texture2D::Deferred(
        resourcePath.empty() ? file.stem().string() : resourcePath, iw, ih,
        [held, svg, iw, ih, what](std::string& why) {
            // On failure `why` already holds its own copy of SDL's message, so the cleanup below
            // cannot take the text away.
            auto px = decodeSized(*held, svg, iw, ih, why);
            // SDL keeps its error text in thread storage that a thread it did not start never frees.
            if (std::this_thread::get_id() != s_mainThread) SDL_TLSCleanup();
            // Same wording and same key as logFailure, so a late failure reads like an immediate
            // one.
            if (px.empty()) why = "Cannot read picture " + what + ": " + why;
            return px;
        },
        "image-decode:" + file.string());
}

void InstallImageDecoder() {
    s_mainThread = std::this_thread::get_id();
    IMG_Init(IMG_INIT_PNG); // once here, not on the first of several decoding threads
    Texture2D::SetDecoder(&ImageDecoder::DecodeFile, &ImageDecoder::DecodeBytes);
    Texture2D::SetDeferredDecoder(&ImageDecoder::DecodeFileDeferred);
}

} // namespace engine
