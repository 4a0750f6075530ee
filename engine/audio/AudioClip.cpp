/*
 * Holds sound clips whose samples are either made in memory or decoded from a file on first use.
 * Decoded file samples share one cache with a byte budget, and a new decode drops the least
 * recently used clips that nothing else holds; long clips may instead be read through a stream
 * decoder over the file's bytes. Where both locks are needed, a clip's m_loadMutex is taken before
 * the cache mutex. One clip's decode may drop another's samples under the cache mutex alone, so
 * readers load, lock and then check m_pcm again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/WorkerQueue.h"
#include "engine/formats/Files.h"

#include <algorithm>

namespace engine {

namespace {
// The mutex guards the three functions, which are copied out and called after it is released. The
// atomics let streamed() answer without the lock; streams mirrors whether a streamOpener is set.
struct DecoderSlot {
    std::mutex mutex;
    AudioClip::Decoder decoder;
    AudioClip::Decoder opener;
    AudioClip::StreamOpener streamOpener;
    std::atomic<bool> streams{false};
    std::atomic<double> streamSeconds{8.0};
};
DecoderSlot& slot() {
    static DecoderSlot s;
    return s;
}
/// The decoded samples of clips read from files, most recently used first.
struct Cache {
    // Not recursive, and ~AudioClip locks it: the last reference to a clip must not be released
    // while it is held.
    std::mutex mutex;
    std::list<const AudioClip*> lru;
    std::size_t bytes = 0;
    std::size_t budget = std::size_t(32) << 20;
};
Cache& cache() {
    static Cache c;
    return c;
}
bool validShape(int channels, int frequency) {
    return channels >= 1 && channels <= 8 && frequency > 0;
}
std::size_t bytesOf(const AudioClip::Samples& s) {
    return s.size() * sizeof(float);
}
const AudioClip::Samples kNone;

/// Worker threads that preload clips (a scene's, while it loads).
class Loader {
public:
    static Loader& Instance() {
        static Loader loader;
        // A test's or an engine start's reset waits for what is under way and forgets what is queued.
        static const bool registered = StaticReset::Register([] { loader.Cancel(); });
        (void)registered;
        return loader;
    }
    Loader() { cache(); } // the cache outlives the workers (a clip they drop leaves it)
    void Add(std::shared_ptr<const AudioClip> clip) { m_queue.Add(std::move(clip)); }
    void Wait() { m_queue.Wait(); }
    void Cancel() { m_queue.Cancel(); }

private:
    WorkerQueue<std::shared_ptr<const AudioClip>> m_queue{
        [](std::shared_ptr<const AudioClip>& clip) { clip->Preload(); },
        WorkerQueue<std::shared_ptr<const AudioClip>>::DefaultThreads()};
};
} // namespace

// The cache list holds raw pointers, so the clip must leave it before it is gone. The lock also
// keeps a decode on another thread from touching the clip meanwhile.
AudioClip::~AudioClip() {
    std::lock_guard lock(cache().mutex);
    leaveCache(false);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || !validShape(channels, frequency)) {
        Log::Error("AudioClip.Create: invalid clip \"" + name + "\" (" + std::to_string(lengthSamples) +
                   " samples, " + std::to_string(channels) + " channels, " + std::to_string(frequency) +
                   " Hz)");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_samples = lengthSamples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_pcm = std::make_shared<Samples>(std::size_t(lengthSamples) * std::size_t(channels), 0.f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<float> pcm, int channels,
                                              int frequency) {
    if (!validShape(channels, frequency) || pcm.empty() || pcm.size() % std::size_t(channels) != 0) {
        Log::Error("AudioClip.FromPcm: invalid PCM for clip \"" + name + "\"");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_samples = static_cast<int>(pcm.size() / std::size_t(channels));
    clip->m_pcm = std::make_shared<Samples>(std::move(pcm));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, std::filesystem::path file,
                                               int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || !validShape(channels, frequency) || file.empty()) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_file = std::move(file);
    clip->m_fromFile = true;
    clip->m_samples = lengthSamples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_state = LoadState::Unloaded;
    return clip;
}

bool AudioClip::SetData(const float* data, std::size_t count, int offsetSamples) {
    if (!data || offsetSamples < 0) return false;
    if (deferred()) {
        std::lock_guard load(m_loadMutex);
        // Changed samples exist only in memory from now on: out of the cache, never dropped.
        for (bool kept = false; !kept;) {
            if (!loadLocked()) return false;
            std::lock_guard lock(cache().mutex);
            if (!m_pcm) continue; // dropped by another clip's decode meanwhile
            leaveCache(false);
            m_fromFile = false;
            m_bytes.reset();
            kept = true;
        }
    }
    std::size_t start = std::size_t(offsetSamples) * std::size_t(m_channels);
    // The first test keeps the subtraction from wrapping. With 100 samples in 2 channels, offset
    // 90 gives start 180 of 200 floats, so a count of 21 is refused and nothing is copied.
    if (start > m_pcm->size() || count > m_pcm->size() - start) return false;
    std::copy(data, data + count, m_pcm->begin() + std::ptrdiff_t(start));
    return true;
}

// The returned reference lives through m_read. That extra holder also keeps the budget from
// dropping the clip until UnloadAudioData releases it. A failed load gives the empty kNone.
const std::vector<float>& AudioClip::data() const {
    for (;;) {
        if (!LoadAudioData()) return kNone;
        std::lock_guard lock(cache().mutex);
        if (!m_pcm) continue; // dropped by another clip's decode meanwhile
        m_read = m_pcm;       // held while the caller reads it
        return *m_read;
    }
}

AudioClip::LoadState AudioClip::loadState() const {
    return m_state.load(std::memory_order_acquire);
}

bool AudioClip::LoadAudioData() const {
    const LoadState state = loadState();
    if (state == LoadState::Loaded) return true;
    if (state == LoadState::Failed) return false;
    std::lock_guard load(m_loadMutex);
    return loadLocked();
}

// The caller holds m_loadMutex, so one thread at a time decodes a clip.
bool AudioClip::loadLocked() const {
    // Another thread may have decoded the clip (or failed to) while this one waited for the lock.
    const LoadState state = loadState();
    if (state != LoadState::Unloaded) return state == LoadState::Loaded;
    auto decoded = Decode(m_file, m_name);
    if (!decoded || decoded->channels() != m_channels || decoded->frequency() != m_frequency) {
        if (decoded)
            Log::WarningOnce("audio-decode:" + m_file.string(),
                             "Sound " + m_file.string() +
                                 " changed shape since it was opened; it stays silent");
        m_state = LoadState::Failed;
        return false;
    }
    std::shared_ptr<Samples> pcm = std::move(decoded->m_pcm);
    // The length announced at opening stays true whatever the decoder gave: 990 stereo samples for
    // an announced 1000 grow from 1980 to 2000 floats, the rest silence; a longer result is cut.
    pcm->resize(std::size_t(m_samples) * std::size_t(m_channels), 0.f);
    adopt(std::move(pcm));
    return true;
}

void AudioClip::adopt(std::shared_ptr<Samples> pcm) const {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    m_pcm = std::move(pcm);
    c.bytes += bytesOf(*m_pcm);
    c.lru.push_front(this);
    m_lru = c.lru.begin();
    m_cached = true;
    m_state = LoadState::Loaded;
    // The oldest clips that nothing plays give way.
    for (auto it = c.lru.end(); c.bytes > c.budget && it != c.lru.begin();) {
        // The walk starts behind the last entry and steps back before each look; erase returns the
        // entry behind, so the next step lands on the one before. With the default budget of
        // 33554432 bytes, two one-minute stereo clips at 44100 Hz take 21168000 bytes each,
        // 42336000 together, so the older one goes.
        --it;
        const AudioClip* old = *it;
        // The new clip is never its own victim, so one larger than the whole budget still loads. A
        // count above 1 means that a player or m_read holds the samples, and dropping them here
        // would free no memory. The cache may thus stay over budget.
        if (old == this || old->m_pcm.use_count() > 1) continue;
        c.bytes -= bytesOf(*old->m_pcm);
        old->m_pcm.reset();
        old->m_cached = false;
        old->m_state = LoadState::Unloaded;
        it = c.lru.erase(it);
    }
}

void AudioClip::Preload() const {
    if (!streamed()) {
        LoadAudioData();
        return;
    }
    // A stream decodes as it plays: the file is read now and its headers checked.
    OpenStreamDecoder();
}

void AudioClip::PreloadInBackground() const {
    if (loadState() != LoadState::Unloaded) return;
    if (streamed()) {
        // A streamed clip stays Unloaded after a successful preload, because the decoder is thrown
        // away and just m_bytes is kept. The state test above therefore can't tell that it is
        // done; m_bytes can, and it is written under this lock.
        std::lock_guard load(m_loadMutex);
        if (m_bytes) return;
    }
    Loader::Instance().Add(shared_from_this());
}

void AudioClip::WaitForBackgroundLoads() {
    Loader::Instance().Wait();
}

bool AudioClip::UnloadAudioData() const {
    if (!deferred()) return false;
    std::lock_guard load(m_loadMutex);
    std::lock_guard lock(cache().mutex);
    // Samples handed out by Acquire live on with their holders, but a reference from data() must
    // not be used after this.
    m_read.reset();
    m_bytes.reset();
    leaveCache(true);
    return true;
}

// The caller holds the cache mutex. The size is subtracted before m_pcm goes and must equal what
// adopt added, so cached samples must not change length. Without drop the samples stay with the
// clip, as SetData needs.
void AudioClip::leaveCache(bool drop) const {
    if (!m_cached) return;
    cache().lru.erase(m_lru);
    cache().bytes -= bytesOf(*m_pcm);
    m_cached = false;
    if (!drop) return;
    m_pcm.reset();
    m_state = LoadState::Unloaded;
}

std::shared_ptr<const AudioClip::Samples> AudioClip::Acquire() const {
    for (;;) {
        if (!LoadAudioData()) return nullptr;
        std::lock_guard lock(cache().mutex);
        if (!m_pcm) continue; // dropped by another clip's decode meanwhile
        // Moves the entry to the front without invalidating m_lru. The pointer returned raises the
        // use count, so adopt passes the clip by while it is held.
        if (m_cached) cache().lru.splice(cache().lru.begin(), cache().lru, m_lru);
        return m_pcm;
    }
}

bool AudioClip::streamed() const {
    const double seconds = slot().streamSeconds.load();
    // While a stream opener is set, the default 8 seconds make a 44100 Hz clip stream from 352801
    // samples on. A threshold of 0 streams every deferred clip, a negative one none.
    return deferred() && slot().streams.load() && seconds >= 0 &&
           double(m_samples) > seconds * double(m_frequency);
}

// The caller holds m_loadMutex. Each stream decoder of the clip gets the same bytes, so the file
// is read once until they are released.
bool AudioClip::readBytes() const {
    if (m_bytes) return true;
    auto bytes = Files::ReadBytes(m_file);
    if (!bytes) {
        MarkFailed("cannot open");
        return false;
    }
    m_bytes = std::make_shared<const Bytes>(std::move(*bytes));
    return true;
}

std::unique_ptr<AudioStreamDecoder> AudioClip::OpenStreamDecoder() const {
    StreamOpener opener;
    {
        std::lock_guard lock(slot().mutex);
        opener = slot().streamOpener;
    }
    std::lock_guard load(m_loadMutex);
    if (!opener || !deferred() || loadState() == LoadState::Failed || !readBytes()) return nullptr;
    auto decoder = opener(m_bytes);
    if (!decoder) MarkFailed("not a readable Ogg Vorbis stream");
    return decoder;
}

void AudioClip::MarkFailed(const std::string& why) const {
    Log::WarningOnce("audio-decode:" + m_file.string(), "Cannot read sound " + m_file.string() + ": " + why);
    m_state = LoadState::Failed;
}

void AudioClip::SetStreamThreshold(double seconds) {
    slot().streamSeconds = seconds;
}

double AudioClip::streamThreshold() {
    return slot().streamSeconds.load();
}

void AudioClip::SetStreamOpener(StreamOpener opener) {
    std::lock_guard lock(slot().mutex);
    slot().streams = static_cast<bool>(opener);
    slot().streamOpener = std::move(opener);
}

void AudioClip::SetDecoder(Decoder decoder, Decoder opener) {
    std::lock_guard lock(slot().mutex);
    slot().decoder = std::move(decoder);
    slot().opener = std::move(opener);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, const std::string& name) {
    Decoder decoder;
    {
        std::lock_guard lock(slot().mutex);
        decoder = slot().decoder;
    }
    if (!decoder) {
        Log::WarningOnce("audio-decode:" + file.string(),
                         "No sound decoder installed; cannot read " + file.string());
        return nullptr;
    }
    return decoder(file, name);
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file, const std::string& name) {
    Decoder opener;
    {
        std::lock_guard lock(slot().mutex);
        opener = slot().opener;
    }
    return opener ? opener(file, name) : Decode(file, name);
}

void AudioClip::SetCacheBudget(std::size_t bytes) {
    std::lock_guard lock(cache().mutex);
    // A lower budget takes effect at the next decode; nothing is dropped here.
    cache().budget = bytes;
}
std::size_t AudioClip::cacheBudget() {
    std::lock_guard lock(cache().mutex);
    return cache().budget;
}
std::size_t AudioClip::cachedBytes() {
    std::lock_guard lock(cache().mutex);
    // Counts decoded samples of file clips only, not those made in memory nor the bytes kept for
    // streams.
    return cache().bytes;
}

} // namespace engine
