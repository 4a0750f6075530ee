#pragma once
// A picture in memory: RGBA bytes (straight alpha), rows from the top. Render devices upload it on first use
// and keep their copy until the texture is destroyed or its version changes.
// Files and bytes are decoded by functions the back end installs (see SetDecoder); without them every decode
// fails. A texture may also be made before its pixels (Deferred): its size is known at once and its pixels
// are decoded on first use, or ahead on a worker thread (DecodeInBackground); a use waits for a decode under
// way, so no one sees half-decoded pixels.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    using Decoder = std::function<std::shared_ptr<Texture2D>(const std::filesystem::path& file,
                                                             const std::string& resourcePath)>;
    using BytesDecoder = std::function<std::shared_ptr<Texture2D>(
        std::span<const std::uint8_t> bytes, const std::string& name, std::string& error)>;
    /// Makes a deferred texture's pixels (w*h*4 bytes); an empty answer is a failure, told in `error`.
    using PixelSource = std::function<std::vector<std::uint8_t>(std::string& error)>;
    /// Largest width or height accepted from a file.
    static constexpr int kMaxSize = 4096;

    /// A texture of `w` x `h` pixels from RGBA bytes (w*h*4 of them); null (and a log line) on a wrong shape.
    static std::shared_ptr<Texture2D> Create(std::string name, int w, int h, std::vector<std::uint8_t> rgba);
    /// A texture of one colour.
    static std::shared_ptr<Texture2D> Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                            std::uint8_t b, std::uint8_t a = 255);
    /// A texture of `w` x `h` pixels made by `source` when first needed. A failed source's reason is logged
    /// once per `logKey`, on the main thread, and the texture stays transparent.
    static std::shared_ptr<Texture2D> Deferred(std::string name, int w, int h, PixelSource source,
                                               std::string logKey);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    /// Unique for the life of the process (device caches key on it).
    std::uint64_t id() const { return m_id; }
    /// Grows on every change of the pixels.
    std::uint32_t version() const { return m_version; }
    const std::vector<std::uint8_t>& pixels() const {
        if (m_pending) settle();
        return m_pixels;
    }
    /// Whether a deferred texture's pixels have not been used yet (a worker may have decoded them).
    bool deferred() const { return m_pending != nullptr; }
    /// Queues a deferred texture's decode on a worker thread; nothing for other textures.
    void DecodeInBackground() const;
    /// Waits until the queued decodes are done (and logs those that failed).
    static void WaitForBackgroundDecodes();
    /// The RGBA bytes of one pixel (x from the left, y from the top); zeros outside.
    std::uint32_t GetPixelRGBA(int x, int y) const;
    /// Replaces the pixels (same size); false when the size does not match.
    bool SetPixels(std::vector<std::uint8_t> rgba);

    /// Installs the functions that read picture files and picture bytes (the back end's; they stay across
    /// engine restarts).
    static void SetDecoder(Decoder decoder, BytesDecoder bytesDecoder = {});
    static bool hasDecoder();
    /// Installs the function that reads a picture file's header now and its pixels later (a Deferred
    /// texture); without it DecodeDeferred decodes at once.
    static void SetDeferredDecoder(Decoder decoder);
    /// Like Decode, the pixels left for their first use or a worker thread when the decoder can.
    static std::shared_ptr<Texture2D> DecodeDeferred(const std::filesystem::path& file,
                                                     const std::string& resourcePath);
    /// Reads a file through the installed decoder; null when it cannot (the decoder logs once per file).
    static std::shared_ptr<Texture2D> Decode(const std::filesystem::path& file,
                                             const std::string& resourcePath);
    /// Decodes picture bytes through the installed decoder; null and a reason in `error` when it cannot.
    static std::shared_ptr<Texture2D> DecodeBytes(std::span<const std::uint8_t> bytes,
                                                  const std::string& name, std::string& error);

    /// Called with the id of every texture that is destroyed; returns an id for RemoveDestroyListener.
    static int AddDestroyListener(std::function<void(std::uint64_t)> fn);
    static void RemoveDestroyListener(int id);

    struct Pending;

private:
    Texture2D() = default;
    static std::shared_ptr<Texture2D> make(std::string name, int w, int h);
    void settle() const;
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_id = 0;
    std::uint32_t m_version = 1;
    mutable std::vector<std::uint8_t> m_pixels;
    mutable std::shared_ptr<Pending> m_pending;
};

} // namespace engine
