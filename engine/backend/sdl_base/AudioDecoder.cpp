/*
 * Turns WAV and Ogg Vorbis bytes into float clips, or into a decoder that reads Ogg data piece by
 * piece. DecodeBytes picks the format; WAV goes through SDL's loader and converter, Ogg through
 * OggStream, which feeds vorbisfile from memory by callbacks. OpenFile first tries probeOgg, which
 * gives a clip its length and shape without decoding, and falls back to a full decode. Failed
 * decodes come back as null with a reason, which DecodeFile logs. RegisterAudioLoaders hands these
 * entry points to AudioClip as hooks.
 */
#include "engine/backend/sdl_base/AudioDecoder.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Log.h"
#include "engine/formats/Files.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {

namespace {

bool startsWith(std::span<const std::uint8_t> b, const char* magic) {
    std::size_t n = std::strlen(magic);
    return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

std::shared_ptr<AudioClip> decodeWav(std::span<const std::uint8_t> bytes, const std::string& name,
                                     std::string& error) {
    // A file cut short is refused rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The 1 makes SDL close rw on success and on failure alike, so no return below has to.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buf, [](Uint8* p) { SDL_FreeWAV(p); });
    if (spec.channels < 1 || spec.freq <= 0) {
        error = "bad format";
        return nullptr;
    }
    if (len == 0 || !buf) {
        error = "no samples";
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides; only the sample format changes. The result is
    // 1 when a conversion is needed, 0 when the samples are floats already and negative on
    // failure.
    int rc = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                               spec.freq);
    if (rc < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the grown data: 1000 bytes of 16-bit
    // samples become 2000 bytes, or 500 floats.
    std::vector<std::uint8_t> work(std::size_t(len) * std::size_t(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buf, len);
    int outLen = static_cast<int>(len);
    if (rc == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            return nullptr;
        }
        outLen = cvt.len_cvt;
    }
    std::size_t floats = std::size_t(outLen) / sizeof(float);
    floats -= floats % spec.channels;
    if (floats == 0) {
        error = "no samples";
        return nullptr;
    }
    std::vector<float> pcm(floats);
    std::memcpy(pcm.data(), work.data(), floats * sizeof(float));
    return AudioClip::FromPcm(name, std::move(pcm), spec.channels, spec.freq);
}

struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Follows fread: copies at most what is left and answers whole items. memRead and memSeek keep pos
// within the size, so left cannot wrap round.
std::size_t memRead(void* ptr, std::size_t size, std::size_t count, void* src) {
    auto* m = static_cast<MemoryFile*>(src);
    std::size_t want = size * count;
    std::size_t left = m->bytes.size() - m->pos;
    std::size_t n = want < left ? want : left;
    std::memcpy(ptr, m->bytes.data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
}
int memSeek(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryFile*>(src);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(m->pos)
                                            : ogg_int64_t(m->bytes.size());
    ogg_int64_t p = base + offset;
    // The end itself is a valid position: vorbisfile seeks there to learn the length. A refused
    // seek leaves pos as it was.
    if (p < 0 || p > ogg_int64_t(m->bytes.size())) return -1;
    m->pos = std::size_t(p);
    return 0;
}
long memTell(void* src) {
    return static_cast<long>(static_cast<MemoryFile*>(src)->pos);
}

/// An Ogg Vorbis stream over file bytes, read from any frame on.
class OggStream : public AudioStreamDecoder {
public:
    /// Null and a reason in `error` when the bytes hold no readable stream.
    static std::unique_ptr<OggStream> Open(std::span<const std::uint8_t> bytes, std::string& error,
                                           std::shared_ptr<const AudioClip::Bytes> owner = nullptr) {
        auto s = std::unique_ptr<OggStream>(new OggStream(bytes, std::move(owner)));
        // No close callback, since the bytes belong to m_owner or to the caller.
        ov_callbacks cb{memRead, memSeek, nullptr, memTell};
        if (ov_open_callbacks(&s->m_mem, &s->m_vf, nullptr, 0, cb) != 0) {
            error = "not a readable Ogg Vorbis stream";
            return nullptr;
        }
        s->m_open = true;
        vorbis_info* info = ov_info(&s->m_vf, -1);
        if (!info || info->channels < 1 || info->rate <= 0) {
            error = "bad stream header";
            return nullptr;
        }
        s->m_channels = info->channels;
        s->m_rate = static_cast<int>(info->rate);
        return s;
    }
    ~OggStream() override {
        if (m_open) ov_clear(&m_vf);
    }
    // m_vf holds the address of m_mem in this same object, so a copy would read through the
    // original and clear the same decoder state twice.
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Writes interleaved samples and answers the frames read: often fewer than asked, 0 at the
    // end, -1 on failure. A caller that wants more must call again. The buffer needs room for
    // frames times channels() floats.
    int Read(float* out, int frames) override {
        std::string error;
        return Read(out, frames, error);
    }
    /// As Read, with the reason of a failure.
    int Read(float* out, int frames, std::string& error) {
        float** planes = nullptr;
        int section = 0;
        const long n = ov_read_float(&m_vf, &planes, frames, &section);
        // A gap in the data (OV_HOLE) is negative too, so it ends the read as damage instead of
        // being skipped.
        if (n < 0) {
            error = "damaged stream";
            return -1;
        }
        // Chained streams can change their format between sections, and the caller's buffer was
        // sized for m_channels.
        vorbis_info* cur = ov_info(&m_vf, section);
        if (n > 0 && (!cur || cur->channels != m_channels)) {
            error = "channel count changes inside the stream";
            return -1;
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < m_channels; ++c)
                *out++ = planes[c][i];
        return static_cast<int>(n);
    }
    bool Seek(std::int64_t frame) override { return ov_pcm_seek(&m_vf, frame) == 0; }

    int channels() const { return m_channels; }
    int rate() const { return m_rate; }
    /// Frames the stream says it holds (0 when unknown).
    std::int64_t frames() { return std::max<ogg_int64_t>(0, ov_pcm_total(&m_vf, -1)); }

private:
    OggStream(std::span<const std::uint8_t> bytes, std::shared_ptr<const AudioClip::Bytes> owner)
        : m_owner(std::move(owner)), m_mem{bytes, 0} {}

    std::shared_ptr<const AudioClip::Bytes> m_owner; ///< keeps the bytes of a stream alive
    MemoryFile m_mem;
    OggVorbis_File m_vf{};
    bool m_open = false;
    int m_channels = 0;
    int m_rate = 0;
};

std::shared_ptr<AudioClip> decodeOgg(std::span<const std::uint8_t> bytes, const std::string& name,
                                     std::string& error) {
    auto stream = OggStream::Open(bytes, error);
    if (!stream) return nullptr;
    const int channels = stream->channels();
    const std::int64_t expected = stream->frames();
    constexpr int kChunk = 4096;
    std::vector<float> pcm;
    // Room for the last read's chunk too, so the samples are never moved to a larger buffer.
    if (expected > 0) pcm.reserve(std::size_t(expected + kChunk) * std::size_t(channels));
    for (;;) {
        const std::size_t at = pcm.size();
        // Grows by a full chunk, then trims to what came: if 1024 stereo frames arrive, 8192
        // floats are added and 2048 kept.
        pcm.resize(at + std::size_t(kChunk) * std::size_t(channels));
        const int n = stream->Read(pcm.data() + at, kChunk, error);
        if (n < 0) return nullptr;
        pcm.resize(at + std::size_t(n) * std::size_t(channels));
        if (n == 0) break;
    }
    const auto decoded = std::int64_t(pcm.size() / std::size_t(channels));
    // With an unknown total only an empty result is refused; with 48000 frames expected, 40000
    // decoded ones are refused as well.
    if (decoded == 0 || (expected > 0 && decoded < expected)) {
        error = "stream cut short";
        return nullptr;
    }
    return AudioClip::FromPcm(name, std::move(pcm), channels, stream->rate());
}

// Low byte first: 80 BB 00 00 in hex gives 48000. The casts keep the top byte's shift unsigned.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

/// Channels, rate and length of an Ogg Vorbis stream from its pages alone: the identification header of the
/// first page and the granule position of the last complete page. False when they cannot be told.
bool probeOgg(std::span<const std::uint8_t> b, int& channels, int& rate, std::int64_t& frames) {
    constexpr std::size_t kHeader = 27;
    if (b.size() < kHeader + 1 || !startsWith(b, "OggS")) return false;
    const std::size_t segs = b[26];
    // The page header is followed by one length byte per segment, so with one segment the packet
    // starts at 28. It holds its type (1), "vorbis" and a 4-byte version, then the channels at 11
    // and the rate at 12 to 15.
    const std::size_t id = kHeader + segs;
    if (segs == 0 || b.size() < id + 16 || b[id] != 1 || std::memcmp(&b[id + 1], "vorbis", 6) != 0)
        return false;
    channels = b[id + 11];
    rate = static_cast<int>(le32(&b[id + 12]));
    if (channels < 1 || rate <= 0) return false;
    // Searches backwards from the last place a header fits. The size test above keeps the start at
    // 1 or more, and the first page at 0 is not tried, so a one-page file gives false.
    for (std::size_t at = b.size() - kHeader; at > 0; --at) {
        if (b[at] != 'O' || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) continue;
        const std::size_t n = b[at + 26];
        if (at + kHeader + n > b.size()) continue;
        // The segment lengths add up to the page's body: 255, 255 and 10 make 520 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < n; ++i)
            body += b[at + kHeader + i];
        if (at + kHeader + n + body > b.size()) continue; // a page cut short
        // The position sits in bytes 6 to 13, low byte first, so it is built from the top byte
        // down. A page on which no packet ends has -1 there and makes the probe fail.
        std::int64_t granule = 0;
        for (int i = 7; i >= 0; --i)
            granule = granule << 8 | b[at + 6 + std::size_t(i)];
        if (granule <= 0) return false;
        frames = granule;
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<AudioClip> AudioDecoder::OpenFile(const std::filesystem::path& file,
                                                  const std::string& name) {
    // Ogg Vorbis takes long to decode: it is read when first played. Other sounds are decoded now.
    if (auto bytes = Files::ReadBytes(file)) {
        int channels = 0, rate = 0;
        std::int64_t frames = 0;
        // The length must fit an int, so 2^31 frames or more, like a failed probe or a null from
        // Deferred, goes on to the full decode.
        if (probeOgg(*bytes, channels, rate, frames) && frames < (std::int64_t(1) << 31))
            if (auto clip = AudioClip::Deferred(name, file, static_cast<int>(frames), channels, rate))
                return clip;
    }
    return DecodeFile(file, name);
}

std::unique_ptr<AudioStreamDecoder> AudioDecoder::OpenStream(std::shared_ptr<const AudioClip::Bytes> bytes) {
    if (!bytes || !startsWith(*bytes, "OggS")) return nullptr;
    std::string error;
    // Taken before bytes is moved from; the move hands over ownership and leaves the data where it
    // is.
    std::span<const std::uint8_t> view(*bytes);
    return OggStream::Open(view, error, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeBytes(std::span<const std::uint8_t> bytes,
                                                     const std::string& name, std::string& error) {
    if (startsWith(bytes, "RIFF") || startsWith(bytes, "RIFX")) return decodeWav(bytes, name, error);
    if (startsWith(bytes, "OggS")) return decodeOgg(bytes, name, error);
    error = bytes.empty() ? "empty file" : "unknown sound format";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeFile(const std::filesystem::path& file,
                                                    const std::string& name) {
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (auto bytes = Files::ReadBytes(file))
        clip = DecodeBytes(*bytes, name, error);
    else
        error = "cannot open";
    if (!clip)
        Log::WarningOnce("audio-decode:" + file.string(),
                         "Cannot read sound " + file.string() + ": " + error);
    return clip;
}

void RegisterAudioLoaders() {
    // The first hook decodes in full; the second may put off decoding an Ogg file's samples.
    AudioClip::SetDecoder([](const std::filesystem::path& f,
                             const std::string& name) { return AudioDecoder::DecodeFile(f, name); },
                          [](const std::filesystem::path& f, const std::string& name) {
                              return AudioDecoder::OpenFile(f, name);
                          });
    AudioClip::SetStreamOpener([](std::shared_ptr<const AudioClip::Bytes> bytes) {
        return AudioDecoder::OpenStream(std::move(bytes));
    });
    // The same loader as the audio module's (which runs on every engine start); listed here for starts
    // that register only the back end.
    RegisterClipResources();
}

} // namespace engine
