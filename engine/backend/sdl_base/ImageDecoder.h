#pragma once
// Reading pictures into textures with SDL_image: PNG, JPEG, GIF (its first frame), BMP, WebP and SVG
// (rasterised at the size the file declares; an SVG whose size cannot be read is refused).
// The format is told by the file's first bytes. The size is read from the header, and pictures wider or
// taller than Texture2D::kMaxSize (or whose header gives no size) are refused before they are decoded. Every
// failure logs one line with the resource path and answers null.
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class ImageDecoder {
public:
    /// Decodes a file; null and one log line (per file) when it is missing, too large or unreadable.
    static std::shared_ptr<Texture2D> DecodeFile(const std::filesystem::path& file,
                                                 const std::string& resourcePath);
    /// Like DecodeFile for a PNG or an SVG whose header is sound: the file is read and its size checked now,
    /// its pixels decoded when first used (or on a worker thread, see Texture2D::DecodeInBackground). A
    /// failure then logs DecodeFile's line and leaves the picture transparent. Other files decode at once.
    static std::shared_ptr<Texture2D> DecodeFileDeferred(const std::filesystem::path& file,
                                                         const std::string& resourcePath);
    /// Decodes bytes; null and a reason in `error` when they are not a picture this decoder reads.
    static std::shared_ptr<Texture2D> DecodeBytes(std::span<const std::uint8_t> bytes,
                                                  const std::string& name, std::string& error);
    /// The width and height an SVG document's root element declares (width/height in px, pt, in, cm or mm,
    /// else its viewBox); false when the document is not well-formed XML or declares no size read so.
    static bool SvgSize(std::string_view text, int& w, int& h);
};

/// Installs the decoder in Texture2D (once per process is enough; it stays across engine restarts).
void InstallImageDecoder();

} // namespace engine
