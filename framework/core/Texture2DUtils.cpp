/*
 * Turns bytes and files into textures and sprites and keeps an icon cache on disk. Create throws
 * on bad data, TryLoad catches that and answers false, and TryLoadSprite adds the sprite and the
 * removal of unreadable files. The icon methods only map an alias to a path and reuse the rest.
 */
#include "framework/core/Texture2DUtils.h"

#include "engine/core/Log.h"
#include "engine/formats/Files.h"
#include "engine/formats/Png.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"

#include <filesystem>
#include <stdexcept>

namespace KWB {

std::shared_ptr<engine::Texture2D> Texture2DUtils::Create(const std::vector<std::uint8_t>& data) {
    std::string error;
    auto tex = engine::Texture2D::DecodeBytes(data, "texture", error);
    if (!tex) throw std::runtime_error(error.empty() ? "not a picture" : error);
    return tex;
}

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<engine::Texture2D>& texture) {
    // Cleared first, so a caller that passes in an old texture does not keep it after a failure.
    texture.reset();
    if (!engine::Files::Present(path)) return false;
    try {
        auto bytes = engine::Files::ReadBytes(path, engine::Files::kPlayerDataLimit);
        // Thrown to the handler below, so read and decode failures share one log entry and one
        // exit.
        if (!bytes) throw std::runtime_error("cannot read " + path);
        texture = Create(*bytes);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read texture");
        texture.reset();
    }
    return texture != nullptr;
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, std::shared_ptr<engine::Sprite>& sprite) {
    sprite.reset();
    if (path.empty() || !engine::Files::Present(path)) return false;
    std::shared_ptr<engine::Texture2D> tex;
    if (TryLoad(path, tex)) {
        sprite = engine::Sprite::Create(tex, {}, {0.5f, 0.5f});
        return sprite != nullptr;
    }
    engine::Log::Error("Can't read content at " + path);
    try {
        // Removing the file means the next call finds nothing and returns false quietly, instead
        // of failing on the same bytes each time; the icon can then be cached again.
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
        // A refused write becomes an exception, so it is logged the same way as a failure in
        // encoding; the caller gets no result either way.
        if (!engine::Files::WriteBytes(path, EncodeToPNG(icon)))
            throw std::runtime_error("cannot write " + path);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Icon.");
    }
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, std::shared_ptr<engine::Sprite>& sprite) {
    // An alias without a path needs no check here, because TryLoadSprite answers false for an
    // empty one.
    return TryLoadSprite(ConstSettings::GetStorageIconPath(alias), sprite);
}

} // namespace KWB
