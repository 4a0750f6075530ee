#pragma once
// Reading sound files into clips: WAV through SDL's loader, Ogg Vorbis through libvorbisfile.
// The format is told by the file's first bytes, not by its extension.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioDecoder {
public:
    /// Decodes a WAV or Ogg file; null and one log line (with the path) when it is missing, cut short or
    /// unreadable.
    static std::shared_ptr<AudioClip> DecodeFile(const std::filesystem::path& file, const std::string& name);
    /// Opens a file for playing: an Ogg Vorbis file's shape is read from its pages and its samples are
    /// decoded when first wanted; other files are decoded at once (as DecodeFile).
    static std::shared_ptr<AudioClip> OpenFile(const std::filesystem::path& file, const std::string& name);
    /// A decoder of an Ogg Vorbis file's bytes for streaming (it keeps them); null when they hold no
    /// readable stream.
    static std::unique_ptr<AudioStreamDecoder> OpenStream(std::shared_ptr<const AudioClip::Bytes> bytes);
    /// Decodes file bytes; null and a reason in `error` when they are not a sound this decoder reads.
    static std::shared_ptr<AudioClip> DecodeBytes(std::span<const std::uint8_t> bytes,
                                                  const std::string& name, std::string& error);
};

/// Installs the decoder and the opener in AudioClip and the clip loader in Resources (".wav", ".ogg").
void RegisterAudioLoaders();

} // namespace engine
