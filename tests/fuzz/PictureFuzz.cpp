// Pictures: the bytes decoded as a PNG or SVG file, and read for an SVG size.
#include "FuzzSupport.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleLevel(engine::LogLevel::None);
    std::string error;
    (void)engine::ImageDecoder::DecodeBytes(std::span<const std::uint8_t>(data, size), "fuzz", error);
    int w = 0, h = 0;
    (void)engine::ImageDecoder::SvgSize(fuzz::Text(data, size), w, h);
    return 0;
}
