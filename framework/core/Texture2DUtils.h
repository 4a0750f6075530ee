#pragma once
// Pictures from bytes and files, PNG writing, and the icon cache of promoted apps (see
// ConstSettings::GetStorageIconPath). File and decoding errors are logged and answered with false.
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KWB {

class Texture2DUtils {
public:
    /// Decodes picture bytes (PNG, SVG). @warning Throws std::runtime_error when they are not a picture.
    static std::shared_ptr<engine::Texture2D> Create(const std::vector<std::uint8_t>& data);
    /// Reads and decodes a file; false (errors logged with "Read texture") when missing or unreadable.
    static bool TryLoad(const std::string& path, std::shared_ptr<engine::Texture2D>& texture);
    /// A sprite over the whole picture, pivot at the centre. A file that exists but cannot be read is
    /// deleted.
    static bool TryLoadSprite(const std::string& path, std::shared_ptr<engine::Sprite>& sprite);
    /// The picture as PNG bytes (uncompressed deflate blocks).
    static std::vector<std::uint8_t> EncodeToPNG(const engine::Texture2D& texture);
    /// Writes the icon to the cache path of the alias; nothing when the alias gives no path.
    static void CacheLikeIconFor(const std::string& alias, const engine::Texture2D& icon);
    static bool TryLoadIconFor(const std::string& alias, std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace KWB
