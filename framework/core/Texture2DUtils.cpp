#include "framework/core/Texture2DUtils.h"

#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Log.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace KWB {

namespace {
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(body.data(), body.size()));
}
} // namespace

std::shared_ptr<engine::Texture2D> Texture2DUtils::Create(const std::vector<std::uint8_t>& data) {
    std::string error;
    auto tex = engine::ImageDecoder::DecodeBytes(data, "texture", error);
    if (!tex) throw std::runtime_error(error.empty() ? "not a picture" : error);
    return tex;
}

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<engine::Texture2D>& texture) {
    texture.reset();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        texture = Create(bytes);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read texture");
        texture.reset();
    }
    return texture != nullptr;
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, std::shared_ptr<engine::Sprite>& sprite) {
    sprite.reset();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return false;
    std::shared_ptr<engine::Texture2D> tex;
    if (TryLoad(path, tex)) {
        sprite = engine::Sprite::Create(tex, {}, {0.5f, 0.5f});
        return sprite != nullptr;
    }
    engine::Log::Error("Can't read content at " + path);
    try {
        std::filesystem::remove(path);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Delete corrupted cache");
    }
    return false;
}

std::vector<std::uint8_t> Texture2DUtils::EncodeToPNG(const engine::Texture2D& texture) {
    const int w = texture.width(), h = texture.height();
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(w));
    Put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    Chunk(out, "IHDR", ihdr);
    // Raw scanlines with filter 0, in stored deflate blocks of at most 65535 bytes.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 4 + 1));
    const auto& px = texture.pixels();
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        auto row = px.begin() + static_cast<std::ptrdiff_t>(y) * w * 4;
        raw.insert(raw.end(), row, row + w * 4);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

void Texture2DUtils::CacheLikeIconFor(const std::string& alias, const engine::Texture2D& icon) {
    std::string path = ConstSettings::GetStorageIconPath(alias);
    if (path.empty()) return;
    try {
        auto bytes = EncodeToPNG(icon);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + path);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Icon.");
    }
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, std::shared_ptr<engine::Sprite>& sprite) {
    return TryLoadSprite(ConstSettings::GetStorageIconPath(alias), sprite);
}

} // namespace KWB
