#pragma once
// Long clips play from a stream instead of a whole decoded buffer: each track that plays one keeps its own
// decoder and a few blocks of decoded frames around its play position. The mixer reads the blocks; a feeder
// thread decodes the ones ahead of the position (in the play direction, across the loop point) off the audio
// thread. A block the feeder has not delivered yet plays as silence.
//
// Locks: the decoder has its own lock (held while decoding); the block table another, held by the mixer only
// while it renders from the stream and by the feeder only to take or hand back a block, never while decoding.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;

/// Reads a clip's frames in order from a position (interleaved float); one per stream.
class AudioStreamDecoder {
public:
    virtual ~AudioStreamDecoder() = default;
    /// Decodes up to `frames` frames into `out`; the count written, 0 at the end, negative when the data is
    /// damaged.
    virtual int Read(float* out, int frames) = 0;
    /// Moves to frame `frame`; false when it cannot.
    virtual bool Seek(std::int64_t frame) = 0;
};

class AudioStream {
public:
    /// Frames of a block, and blocks a stream keeps.
    static constexpr int kBlockFrames = 4096;
    static constexpr int kBlocks = 6;

    /// A stream of `clip` from `pos` (frames) that plays towards `forward`, its first blocks decoded on the
    /// caller's thread; null when the clip's file cannot be decoded (the clip is marked failed).
    static std::shared_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip, double pos, bool forward,
                                             bool loop);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Moves the position the blocks are kept around (a seek) and decodes the block there now if missing.
    void Prime(double pos, bool forward, bool loop);
    /// Lets every block go and decodes no more; what plays from it is silent.
    void Close();
    /// Decodes one missing block near the position; false when none is missing.
    bool FillOne();
    /// Decodes every missing block of every open stream on the caller's thread (the feeder's pass, done now).
    static void FillAll();
    /// Bytes of decoded frames held in open streams' blocks.
    static std::size_t heldBytes();

    /// For the mixer, under lock(): the frames [lo, hi) of the block holding `frame`, or null when it is not
    /// decoded yet.
    const float* Window(int frame, int& lo, int& hi) const;
    /// For the mixer, under lock(): one value of frame `frame` (0..frames-1), 0 when its block is missing.
    float At(int frame, int channel) const;
    /// For the mixer, under lock(): where the track is now, so the feeder decodes ahead of it.
    void Follow(double pos, bool forward, bool loop);
    std::unique_lock<std::mutex> lock() const { return std::unique_lock<std::mutex>(m_tableMutex); }

    int frames() const { return m_frames; }
    int channels() const { return m_channels; }

private:
    struct Block {
        std::int64_t index = -1; ///< the block held, -1 for none
        std::vector<float> pcm;
    };
    AudioStream() = default;
    /// The blocks to keep from the position, nearest first.
    int wanted(std::array<std::int64_t, kBlocks>& out) const;
    const Block* find(std::int64_t index) const;
    /// Decodes one missing block (decoder lock held); false when none is missing.
    bool fillLocked();
    /// Decodes block `index` into `pcm` (decoder lock held); damage silences the rest with a log line.
    void decode(std::int64_t index, std::vector<float>& pcm);

    std::shared_ptr<const AudioClip> m_clip;
    int m_frames = 0;
    int m_channels = 0;
    std::int64_t m_blockCount = 0;

    std::mutex m_decodeMutex; ///< guards the decoder and what follows
    std::unique_ptr<AudioStreamDecoder> m_decoder;
    std::int64_t m_decoderAt = 0; ///< the frame the decoder reads next
    bool m_broken = false;        ///< damaged data met: the rest decodes as silence

    mutable std::mutex m_tableMutex; ///< guards the blocks and the position
    std::array<Block, kBlocks> m_blocks;
    double m_pos = 0;
    bool m_forward = true;
    bool m_loop = false;
    bool m_closed = false;
};

} // namespace engine
