#pragma once
// PNG writing: 8-bit RGBA pictures, rows from the top, in stored (uncompressed) deflate blocks. Any PNG
// reader reads the result; the files are as large as the pixels.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::formats {

class Png {
public:
    /// The PNG bytes of a `width` x `height` picture from RGBA bytes (width*height*4 of them).
    /// @warning Throws std::invalid_argument when the size is not positive or the bytes do not match it.
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba);
};

} // namespace engine::formats
