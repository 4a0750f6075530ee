/*
 * Makes textures from ready pixels or from a source that is decoded later. A deferred texture
 * shares a Pending block with the background queue; whichever thread reaches the block first
 * decodes it, and settle moves the result into the texture. Workers do not log failures
 * themselves: settle and WaitForBackgroundDecodes do. The decoders and destroy listeners are
 * shared by all textures.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/WorkerQueue.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace engine {

// The work and result of one deferred decode, held by shared pointer so that it lives as long as
// the texture or the queue needs it. The mutex guards the source, the result and the flags, except
// for the atomic queued. size and logKey are set before the block is shared and do not change
// afterwards.
struct Texture2D::Pending {
    std::mutex mutex;
    PixelSource source;
    std::size_t size = 0;
    std::vector<std::uint8_t> pixels;
    std::string error;
    std::string logKey;
    bool done = false;
    bool logged = false;
    std::atomic<bool> queued{false};

    /// Decodes once; a second call (or one while another thread decodes) waits and does nothing.
    void Run() {
        std::lock_guard lock(mutex);
        if (done) return;
        std::string why;
        std::vector<std::uint8_t> px;
        try {
            px = source(why);
        } catch (const std::exception& e) {
            why = e.what();
            px.clear();
        }
        // Frees whatever the source captured; done keeps it from being called again.
        source = nullptr;
        // A wrong size, including the empty result after an exception, is replaced by zeroed
        // pixels of the expected size, so later indexing stays in range. A 2x2 texture needs 16
        // bytes. A message that comes with pixels of the right size is ignored.
        if (px.size() != size) {
            if (why.empty()) why = "the decoded picture does not have the size its header gives";
            px.assign(size, 0);
            error = std::move(why);
        }
        pixels = std::move(px);
        done = true;
    }
    /// Main thread: the failure's log line, once.
    void LogFailure() {
        std::string text;
        {
            std::lock_guard lock(mutex);
            if (!done || error.empty() || logged) return;
            // Set under the lock, so that settle and WaitForBackgroundDecodes may both report the
            // same block and still log once. The text is copied so that logging happens outside
            // the lock.
            logged = true;
            text = error;
        }
        Log::WarningOnce(logKey, text);
    }
};

namespace {
std::atomic<std::uint64_t> s_nextId{1};

/// Worker threads that decode deferred textures ahead of their first use.
class BackgroundDecodes {
public:
    static BackgroundDecodes& Instance() {
        static BackgroundDecodes b;
        // A reset forgets what is queued (those decode when first used) and what failed.
        static const bool registered = StaticReset::Register([] {
            b.m_queue.Cancel();
            std::lock_guard lock(b.m_mutex);
            b.m_failed.clear();
        });
        (void)registered;
        return b;
    }
    void Add(std::shared_ptr<Texture2D::Pending> p) { m_queue.Add(std::move(p)); }
    /// Waits for the queue to empty; answers the decodes that failed since the last call.
    std::vector<std::shared_ptr<Texture2D::Pending>> Wait() {
        m_queue.Wait();
        std::lock_guard lock(m_mutex);
        // Takes the list and leaves an empty one, so each failure is handed out once.
        return std::exchange(m_failed, {});
    }

private:
    using Item = std::shared_ptr<Texture2D::Pending>;
    void work(Item& p) {
        p->Run();
        if (p->error.empty()) return; // set under the pending's lock, before Run returned
        std::lock_guard lock(m_mutex);
        m_failed.push_back(p);
    }

    std::mutex m_mutex;
    std::vector<Item> m_failed;
    // Declared last so that it is built after the mutex and list its workers use, and destroyed
    // before them.
    WorkerQueue<Item> m_queue{[this](Item& p) { work(p); }, WorkerQueue<Item>::DefaultThreads()};
};

// This and the getters below hold their object in a function static, which is built on the first
// call, so a decoder can be installed during static initialisation in any order.
Texture2D::Decoder& deferredDecoder() {
    static Texture2D::Decoder d;
    return d;
}
Texture2D::Decoder& decoder() {
    static Texture2D::Decoder d;
    return d;
}
Texture2D::BytesDecoder& bytesDecoder() {
    static Texture2D::BytesDecoder d;
    return d;
}
struct Listeners {
    std::mutex mutex;
    std::map<int, std::function<void(std::uint64_t)>> fns;
    int next = 1;
};
Listeners& listeners() {
    static Listeners l;
    return l;
}
} // namespace

std::shared_ptr<Texture2D> Texture2D::make(std::string name, int w, int h) {
    std::shared_ptr<Texture2D> t(new Texture2D());
    t->m_name = std::move(name);
    t->m_width = w;
    t->m_height = h;
    // The counter is atomic, so textures made on different threads get different ids.
    t->m_id = s_nextId++;
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int w, int h, std::vector<std::uint8_t> rgba) {
    // The sign tests come first because a negative value would convert to a huge size. Widening
    // before multiplying avoids int overflow: 30000 x 30000 x 4 is 3.6 billion, beyond a 32-bit
    // int.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Log::Error("Texture2D '" + name + "': pixel data does not match " + std::to_string(w) + "x" +
                   std::to_string(h));
        return nullptr;
    }
    auto t = make(std::move(name), w, h);
    t->m_pixels = std::move(rgba);
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                            std::uint8_t b, std::uint8_t a) {
    // Leaves the error message to Create and keeps a negative size out of the allocation below.
    if (w <= 0 || h <= 0) return Create(std::move(name), w, h, {});
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return Create(std::move(name), w, h, std::move(px));
}

std::shared_ptr<Texture2D> Texture2D::Deferred(std::string name, int w, int h, PixelSource source,
                                               std::string logKey) {
    if (w <= 0 || h <= 0 || !source) {
        Log::Error("Texture2D '" + name + "': no pixels for " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    auto t = make(std::move(name), w, h);
    // A non-null m_pending marks a texture whose pixels are still to come; the source is not
    // called here.
    t->m_pending = std::make_shared<Pending>();
    t->m_pending->source = std::move(source);
    t->m_pending->size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    t->m_pending->logKey = std::move(logKey);
    return t;
}

// Needs a non-null m_pending, and moving it out marks the texture as settled. Run decodes on this
// thread, waits for a worker that is already decoding, or returns at once when the work is done.
// The pixels are moved, not copied, so a block can be settled once.
void Texture2D::settle() const {
    std::shared_ptr<Pending> p = std::move(m_pending);
    p->Run();
    {
        std::lock_guard lock(p->mutex);
        m_pixels = std::move(p->pixels);
    }
    p->LogFailure();
}

void Texture2D::DecodeInBackground() const {
    // exchange returns the old value, so only the first call queues the block; a texture with
    // nothing pending does nothing.
    if (!m_pending || m_pending->queued.exchange(true)) return;
    BackgroundDecodes::Instance().Add(m_pending);
}

void Texture2D::WaitForBackgroundDecodes() {
    // LogFailure passes over a failure that settle has already reported.
    for (auto& p : BackgroundDecodes::Instance().Wait())
        p->LogFailure();
}

Texture2D::~Texture2D() {
    // The listeners are copied and then called without the lock, so a listener may add or remove
    // listeners without a deadlock.
    std::vector<std::function<void(std::uint64_t)>> fns;
    {
        std::lock_guard lock(listeners().mutex);
        for (auto& [id, fn] : listeners().fns)
            fns.push_back(fn);
    }
    for (auto& fn : fns)
        fn(m_id);
}

std::uint32_t Texture2D::GetPixelRGBA(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    // Pixels are stored row by row, four bytes each: in a texture 4 wide, pixel (1, 2) starts at
    // (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &pixels()[(static_cast<std::size_t>(y) * m_width + x) * 4];
    // Red goes into the top byte and alpha into the lowest, so opaque red is 0xFF0000FF. A
    // position outside gives 0, the same as a fully transparent black pixel.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    // The byte count must stay the same; a refused call leaves the pixels and the version as they
    // were.
    if (rgba.size() != pixels().size()) return false;
    m_pixels = std::move(rgba);
    ++m_version;
    return true;
}

void Texture2D::SetDecoder(Decoder d, BytesDecoder bytes) {
    decoder() = std::move(d);
    bytesDecoder() = std::move(bytes);
}
void Texture2D::SetDeferredDecoder(Decoder d) {
    deferredDecoder() = std::move(d);
}

std::shared_ptr<Texture2D> Texture2D::DecodeDeferred(const std::filesystem::path& file,
                                                     const std::string& resourcePath) {
    // Without a deferred decoder the picture goes through the ordinary one, whose absence Decode
    // logs.
    if (!deferredDecoder()) return Decode(file, resourcePath);
    return deferredDecoder()(file, resourcePath);
}

bool Texture2D::hasDecoder() {
    return static_cast<bool>(decoder());
}

std::shared_ptr<Texture2D> Texture2D::Decode(const std::filesystem::path& file,
                                             const std::string& resourcePath) {
    if (!decoder()) {
        Log::WarningOnce("texture-no-decoder", "No picture decoder installed; cannot read " + resourcePath);
        return nullptr;
    }
    return decoder()(file, resourcePath);
}

std::shared_ptr<Texture2D> Texture2D::DecodeBytes(std::span<const std::uint8_t> bytes,
                                                  const std::string& name, std::string& error) {
    // Unlike in Decode, a missing decoder is reported through error and not logged, which leaves
    // the message to the caller.
    if (!bytesDecoder()) {
        error = "no picture decoder installed";
        return nullptr;
    }
    return bytesDecoder()(bytes, name, error);
}

int Texture2D::AddDestroyListener(std::function<void(std::uint64_t)> fn) {
    std::lock_guard lock(listeners().mutex);
    // Numbers are not reused after a removal, so an old id cannot remove a later listener.
    int id = listeners().next++;
    listeners().fns[id] = std::move(fn);
    return id;
}

void Texture2D::RemoveDestroyListener(int id) {
    std::lock_guard lock(listeners().mutex);
    listeners().fns.erase(id);
}

} // namespace engine
