#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"

#include <atomic>
#include <map>
#include <mutex>

namespace engine {

namespace {
std::atomic<std::uint64_t> s_nextId{1};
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

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int w, int h, std::vector<std::uint8_t> rgba) {
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Log::Error("Texture2D '" + name + "': pixel data does not match " + std::to_string(w) + "x" +
                   std::to_string(h));
        return nullptr;
    }
    std::shared_ptr<Texture2D> t(new Texture2D());
    t->m_name = std::move(name);
    t->m_width = w;
    t->m_height = h;
    t->m_id = s_nextId++;
    t->m_pixels = std::move(rgba);
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                            std::uint8_t b, std::uint8_t a) {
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

Texture2D::~Texture2D() {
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
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != m_pixels.size()) return false;
    m_pixels = std::move(rgba);
    ++m_version;
    return true;
}

void Texture2D::SetDecoder(Decoder d, BytesDecoder bytes) {
    decoder() = std::move(d);
    bytesDecoder() = std::move(bytes);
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
    if (!bytesDecoder()) {
        error = "no picture decoder installed";
        return nullptr;
    }
    return bytesDecoder()(bytes, name, error);
}

int Texture2D::AddDestroyListener(std::function<void(std::uint64_t)> fn) {
    std::lock_guard lock(listeners().mutex);
    int id = listeners().next++;
    listeners().fns[id] = std::move(fn);
    return id;
}

void Texture2D::RemoveDestroyListener(int id) {
    std::lock_guard lock(listeners().mutex);
    listeners().fns.erase(id);
}

} // namespace engine
