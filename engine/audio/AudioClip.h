#pragma once
// A sound: interleaved float PCM (-1..1), its channel count and sample rate.
// Files are turned into clips by functions that a back end installs (see SetDecoder). A clip opened from a
// file may know its shape before its samples: they are decoded when first played or preloaded (LoadAudioData)
// and kept in a cache of bounded size, which drops the least recently played clips that nothing plays.
// Long ones (see SetStreamThreshold) play from a stream instead (AudioStream): only a few blocks around each
// play position are decoded. A scene's clips are made ready on worker threads while it loads; a clip has one
// lock for its decode, so a play at the same moment waits for the worker's samples instead of decoding again.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioStreamDecoder;

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    using Decoder =
        std::function<std::shared_ptr<AudioClip>(const std::filesystem::path& file, const std::string& name)>;
    using Samples = std::vector<float>;
    using Bytes = std::vector<std::uint8_t>;
    /// Opens a decoder over a file's bytes for streaming; null when they cannot be decoded.
    using StreamOpener =
        std::function<std::unique_ptr<AudioStreamDecoder>(std::shared_ptr<const Bytes> bytes)>;

    /// Where a clip's samples are.
    enum class LoadState { Unloaded, Loaded, Failed };

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// A silent clip of `lengthSamples` frames; null (and one log line) for non-positive sizes or rates.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    /// A clip over ready PCM (interleaved, `pcm.size()` a multiple of `channels`); null when the shape is
    /// wrong.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<float> pcm, int channels,
                                              int frequency);
    /// A clip of `file` whose shape is known and whose samples are decoded when first wanted; null when the
    /// shape is wrong.
    static std::shared_ptr<AudioClip> Deferred(std::string name, std::filesystem::path file,
                                               int lengthSamples, int channels, int frequency);

    /// Copies `count` interleaved floats into the clip from frame `offsetSamples`; false when they do not
    /// fit. The clip keeps its samples from then on (the cache no longer drops them).
    /// @warning Do not change the data of a clip that is playing: the audio thread reads it without a lock.
    bool SetData(const float* data, std::size_t count, int offsetSamples);

    /// Name of the clip (the file name without extension, UTF-8).
    const std::string& name() const { return m_name; }
    void name(std::string n) { m_name = std::move(n); }
    /// Length in seconds.
    float length() const {
        return m_frequency > 0 ? static_cast<float>(double(m_samples) / m_frequency) : 0.f;
    }
    /// Length in sample frames (one frame holds a value per channel).
    int samples() const { return m_samples; }
    /// Channel count (1 mono, 2 stereo) and sample rate in Hz.
    int channels() const { return m_channels; }
    /// Sample frames per second.
    int frequency() const { return m_frequency; }
    /// The interleaved PCM (samples() * channels() values), decoded first when needed (a streamed clip too);
    /// empty when the file cannot be read. The samples stay in memory until UnloadAudioData.
    const std::vector<float>& data() const;

    /// Decodes the samples now when they are not in memory (any thread; a decode under way elsewhere is
    /// waited for); false when the file cannot be read.
    bool LoadAudioData() const;
    /// Makes the clip ready to play at once: a streamed clip reads its file, another decodes its samples.
    void Preload() const;
    /// Preloads the clip on a worker thread.
    void PreloadInBackground() const;
    /// Waits until the worker threads have preloaded every clip given them.
    static void WaitForBackgroundLoads();
    /// Drops the decoded samples (and the file's bytes) of a clip read from a file (what plays keeps its
    /// copy); false for clips that hold their samples only in memory.
    bool UnloadAudioData() const;
    /// Whether the samples are in memory, still in the file, or unreadable.
    LoadState loadState() const;
    /// The samples for a voice to hold while it plays: decoded first when needed, marked as recently used;
    /// null when the file cannot be read.
    std::shared_ptr<const Samples> Acquire() const;

    /// Whether the clip plays from a stream: read from a file the installed stream opener reads, and longer
    /// than the threshold.
    bool streamed() const;
    /// A decoder of the clip's file for a stream; null (the clip fails, one log line) when it cannot be read.
    std::unique_ptr<AudioStreamDecoder> OpenStreamDecoder() const;
    /// Marks the clip unreadable with one log line giving `why` (a stream met damaged data).
    void MarkFailed(const std::string& why) const;
    /// Clips read from files longer than `seconds` are streamed (default 8; negative: none).
    static void SetStreamThreshold(double seconds);
    static double streamThreshold();
    /// Installs the function that opens stream decoders (the back end's; none: nothing streams).
    static void SetStreamOpener(StreamOpener opener);

    /// Installs the function that reads sound files (the back end's; none by default), and the one that
    /// opens a file for later decoding (none: opening decodes).
    static void SetDecoder(Decoder decoder, Decoder opener = {});
    /// Reads a file through the installed decoder; null (and one log line per file) when it cannot.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, const std::string& name);
    /// Opens a file through the installed opener (its samples decoded later), else decodes it.
    static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file, const std::string& name);

    /// Bytes of decoded samples the cache keeps for clips read from files (default 32 MiB); clips that
    /// play are never dropped, so the total may pass it while they do.
    static void SetCacheBudget(std::size_t bytes);
    static std::size_t cacheBudget();
    /// Bytes of decoded samples held now by clips read from files.
    static std::size_t cachedBytes();

private:
    AudioClip() = default;
    bool deferred() const { return m_fromFile.load(std::memory_order_acquire); }
    /// Decodes the samples when they are not in memory (load lock held).
    bool loadLocked() const;
    void adopt(std::shared_ptr<Samples> pcm) const;
    /// Takes the clip out of the cache (its lock held); `drop` lets its samples go as well.
    void leaveCache(bool drop) const;
    /// Reads the file's bytes for streaming (load lock held); false when it cannot.
    bool readBytes() const;

    std::string m_name;
    std::filesystem::path m_file; ///< the file of a deferred clip
    std::atomic<bool> m_fromFile{
        false}; ///< the samples come from m_file (false once SetData made them its own)
    mutable std::shared_ptr<Samples> m_pcm;
    mutable std::shared_ptr<Samples> m_read;      ///< what data() handed out, kept until unloaded
    mutable std::mutex m_loadMutex;               ///< held while the samples or the bytes are read
    mutable std::shared_ptr<const Bytes> m_bytes; ///< the file of a streamed clip, read once
    mutable std::atomic<LoadState> m_state{LoadState::Loaded};
    mutable std::list<const AudioClip*>::iterator m_lru; ///< place in the cache (valid while cached)
    mutable bool m_cached = false;
    int m_samples = 0;
    int m_channels = 0;
    int m_frequency = 0;
};

} // namespace engine
