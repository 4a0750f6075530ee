#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
struct DecoderSlot {
    std::mutex mutex;
    AudioClip::Decoder decoder;
    AudioClip::Decoder opener;
};
DecoderSlot& slot() {
    static DecoderSlot s;
    return s;
}
/// The decoded samples of clips read from files, most recently used first.
struct Cache {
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
} // namespace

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
    clip->m_samples = lengthSamples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_state = LoadState::Unloaded;
    return clip;
}

bool AudioClip::SetData(const float* data, std::size_t count, int offsetSamples) {
    if (!data || offsetSamples < 0) return false;
    if (deferred()) {
        if (!LoadAudioData()) return false;
        // Changed samples exist only in memory from now on: out of the cache, never dropped.
        std::lock_guard lock(cache().mutex);
        leaveCache(false);
        m_file.clear();
    }
    std::size_t start = std::size_t(offsetSamples) * std::size_t(m_channels);
    if (start > m_pcm->size() || count > m_pcm->size() - start) return false;
    std::copy(data, data + count, m_pcm->begin() + std::ptrdiff_t(start));
    return true;
}

const std::vector<float>& AudioClip::data() const {
    if (!LoadAudioData()) return kNone;
    return *m_pcm;
}

AudioClip::LoadState AudioClip::loadState() const {
    return m_state.load(std::memory_order_acquire);
}

bool AudioClip::LoadAudioData() const {
    const LoadState state = loadState();
    if (state == LoadState::Loaded) return true;
    if (state == LoadState::Failed) return false;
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
        --it;
        const AudioClip* old = *it;
        if (old == this || old->m_pcm.use_count() > 1) continue;
        c.bytes -= bytesOf(*old->m_pcm);
        old->m_pcm.reset();
        old->m_cached = false;
        old->m_state = LoadState::Unloaded;
        it = c.lru.erase(it);
    }
}

bool AudioClip::UnloadAudioData() const {
    if (!deferred()) return false;
    std::lock_guard lock(cache().mutex);
    leaveCache(true);
    return true;
}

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
    if (!LoadAudioData()) return nullptr;
    std::lock_guard lock(cache().mutex);
    if (m_cached) cache().lru.splice(cache().lru.begin(), cache().lru, m_lru);
    return m_pcm;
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
    cache().budget = bytes;
}
std::size_t AudioClip::cacheBudget() {
    std::lock_guard lock(cache().mutex);
    return cache().budget;
}
std::size_t AudioClip::cachedBytes() {
    std::lock_guard lock(cache().mutex);
    return cache().bytes;
}

} // namespace engine
