// Sound files: the bytes decoded as a WAV or Ogg Vorbis file.
#include "FuzzSupport.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleLevel(engine::LogLevel::None);
    std::string error;
    (void)engine::AudioDecoder::DecodeBytes(std::span<const std::uint8_t>(data, size), "fuzz", error);
    return 0;
}
