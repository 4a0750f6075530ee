#include "framework/core/Texture2DUtils.h"

#include "engine/core/Log.h"
#include "engine/formats/Png.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace KWB {

std::shared_ptr<engine::Texture2D> Texture2DUtils::Create(const std::vector<std::uint8_t>& data) {
    std::string error;
    auto tex = engine::Texture2D::DecodeBytes(data, "texture", error);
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
    return engine::formats::Png::Encode(texture.width(), texture.height(), texture.pixels());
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
