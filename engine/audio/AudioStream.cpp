#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <thread>

namespace engine {

namespace {

std::atomic<std::size_t> s_heldBytes{0};

/// The thread that decodes ahead of every open stream. It looks at them every few milliseconds: a block
/// lasts 85 ms or more, and each stream keeps several ahead.
class Feeder {
public:
    static Feeder& Instance() {
        static Feeder f;
        return f;
    }
    ~Feeder() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }
    void Add(const std::shared_ptr<AudioStream>& s) {
        {
            std::lock_guard lock(m_mutex);
            m_streams.push_back(s);
            if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }
    /// Fills every missing block of the open streams, one block a stream at a time, on the caller's thread.
    void FillAll() {
        std::vector<std::shared_ptr<AudioStream>> open = snapshot();
        for (bool any = true; any;) {
            any = false;
            for (auto& s : open)
                any = s->FillOne() || any;
        }
    }

private:
    std::vector<std::shared_ptr<AudioStream>> snapshot() {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_streams, [](const std::weak_ptr<AudioStream>& w) { return w.expired(); });
        std::vector<std::shared_ptr<AudioStream>> open;
        for (auto& w : m_streams)
            if (auto s = w.lock()) open.push_back(std::move(s));
        return open;
    }
    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            lock.unlock();
            FillAll(); // the last owner of a stream may let it go here
            lock.lock();
            if (m_stop) break;
            if (m_streams.empty())
                m_wake.wait(lock);
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(4));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::weak_ptr<AudioStream>> m_streams;
    std::thread m_thread;
    bool m_stop = false;
};

} // namespace

std::shared_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const AudioClip> clip, double pos,
                                               bool forward, bool loop) {
    if (!clip) return nullptr;
    auto decoder = clip->OpenStreamDecoder();
    if (!decoder) return nullptr;
    auto s = std::shared_ptr<AudioStream>(new AudioStream());
    s->m_frames = clip->samples();
    s->m_channels = clip->channels();
    s->m_blockCount = (std::int64_t(s->m_frames) + kBlockFrames - 1) / kBlockFrames;
    s->m_clip = std::move(clip);
    s->m_decoder = std::move(decoder);
    // The block under the start and the next, so the mixer has them before the feeder first looks.
    s->Prime(pos, forward, loop);
    {
        std::lock_guard lock(s->m_decodeMutex);
        s->fillLocked();
        if (s->m_broken) return nullptr; // damaged from the start: nothing plays
    }
    Feeder::Instance().Add(s);
    // The tracks hold a handle: when the last lets go the blocks go with it, even while the feeder still
    // decodes into the stream (the feeder frees it then).
    AudioStream* raw = s.get();
    return std::shared_ptr<AudioStream>(raw, [s = std::move(s)](AudioStream*) mutable {
        s->Close();
        s.reset();
    });
}

void AudioStream::Close() {
    std::lock_guard lock(m_tableMutex);
    m_closed = true;
    for (auto& b : m_blocks) {
        s_heldBytes -= b.pcm.capacity() * sizeof(float);
        std::vector<float>().swap(b.pcm);
        b.index = -1;
    }
}

AudioStream::~AudioStream() {
    Close();
}

void AudioStream::Prime(double pos, bool forward, bool loop) {
    std::lock_guard decodeLock(m_decodeMutex);
    {
        std::lock_guard lock(m_tableMutex);
        m_pos = pos;
        m_forward = forward;
        m_loop = loop;
        // The nearest wanted block is the one under the position: decode it if it is missing.
        std::array<std::int64_t, kBlocks> want{};
        if (wanted(want) == 0 || find(want[0])) return;
    }
    fillLocked();
}

void AudioStream::Follow(double pos, bool forward, bool loop) {
    m_pos = pos;
    m_forward = forward;
    m_loop = loop;
}

int AudioStream::wanted(std::array<std::int64_t, kBlocks>& out) const {
    if (m_blockCount <= 0) return 0;
    const std::int64_t here =
        std::clamp<std::int64_t>(std::int64_t(std::floor(m_pos)) / kBlockFrames, 0, m_blockCount - 1);
    int n = 0;
    auto add = [&](std::int64_t b) {
        if (m_loop) b = ((b % m_blockCount) + m_blockCount) % m_blockCount;
        if (b < 0 || b >= m_blockCount) return false;
        for (int i = 0; i < n; ++i)
            if (out[std::size_t(i)] == b) return true;
        out[std::size_t(n++)] = b;
        return true;
    };
    add(here);
    // Backwards play reads one frame above its own at a block's top edge.
    if (!m_forward) add(here + 1);
    const std::int64_t dir = m_forward ? 1 : -1;
    for (std::int64_t k = 1; n < kBlocks && k <= m_blockCount; ++k)
        if (!add(here + dir * k)) break;
    return n;
}

const AudioStream::Block* AudioStream::find(std::int64_t index) const {
    for (auto& b : m_blocks)
        if (b.index == index) return &b;
    return nullptr;
}

bool AudioStream::FillOne() {
    std::lock_guard decodeLock(m_decodeMutex);
    return fillLocked();
}

bool AudioStream::fillLocked() {
    std::int64_t index = -1;
    std::size_t slot = 0;
    std::vector<float> pcm;
    {
        std::lock_guard lock(m_tableMutex);
        if (m_closed) return false;
        std::array<std::int64_t, kBlocks> want{};
        const int n = wanted(want);
        for (int i = 0; i < n && index < 0; ++i)
            if (!find(want[std::size_t(i)])) index = want[std::size_t(i)];
        if (index < 0) return false;
        // A block that is not wanted gives its place (and its buffer).
        bool found = false;
        for (std::size_t k = 0; k < m_blocks.size() && !found; ++k) {
            if (std::find(want.begin(), want.begin() + n, m_blocks[k].index) != want.begin() + n) continue;
            slot = k;
            found = true;
        }
        if (!found) return false;
        m_blocks[slot].index = -1;
        pcm = std::move(m_blocks[slot].pcm);
        s_heldBytes -= pcm.capacity() * sizeof(float); // counted again when it is back in the table
    }
    decode(index, pcm);
    std::lock_guard lock(m_tableMutex);
    if (m_closed) return false; // let go while decoding: the block goes with the stream
    s_heldBytes += pcm.capacity() * sizeof(float);
    m_blocks[slot].pcm = std::move(pcm);
    m_blocks[slot].index = index;
    return true;
}

void AudioStream::decode(std::int64_t index, std::vector<float>& pcm) {
    const std::int64_t first = index * kBlockFrames;
    const int count = static_cast<int>(std::min<std::int64_t>(kBlockFrames, m_frames - first));
    pcm.assign(std::size_t(count) * std::size_t(m_channels), 0.f);
    if (m_broken) return;
    if (m_decoderAt != first) {
        if (!m_decoder->Seek(first)) {
            m_broken = true;
            m_clip->MarkFailed("cannot seek in the stream");
            return;
        }
        m_decoderAt = first;
    }
    int done = 0;
    while (done < count) {
        const int n = m_decoder->Read(pcm.data() + std::size_t(done) * std::size_t(m_channels), count - done);
        if (n < 0) {
            m_broken = true;
            m_clip->MarkFailed("damaged stream");
            std::fill(pcm.begin(), pcm.end(), 0.f);
            return;
        }
        if (n == 0) break; // shorter than its pages said: the rest stays silent
        done += n;
    }
    m_decoderAt = first + done;
}

const float* AudioStream::Window(int frame, int& lo, int& hi) const {
    const std::int64_t index = frame / kBlockFrames;
    const Block* b = find(index);
    if (!b) return nullptr;
    lo = static_cast<int>(index * kBlockFrames);
    hi = lo + static_cast<int>(b->pcm.size() / std::size_t(m_channels));
    return b->pcm.data();
}

float AudioStream::At(int frame, int channel) const {
    const Block* b = find(frame / kBlockFrames);
    if (!b) return 0.f;
    const std::size_t at = std::size_t(frame % kBlockFrames) * std::size_t(m_channels) + std::size_t(channel);
    return at < b->pcm.size() ? b->pcm[at] : 0.f;
}

void AudioStream::FillAll() {
    Feeder::Instance().FillAll();
}

std::size_t AudioStream::heldBytes() {
    return s_heldBytes.load();
}

} // namespace engine
