/*
 * Encodes small RGBA images and checks the resulting bytes at fixed offsets, then checks which
 * size and pixel combinations are refused.
 */
#include "engine/formats/Png.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using engine::formats::Png;

std::uint32_t At32(const std::vector<std::uint8_t>& b, std::size_t i) {
    // Each byte is widened to 32 bits before its shift; a plain byte would be promoted to signed
    // int, where 0x89 << 24 does not fit.
    return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) | (std::uint32_t{b[i + 2]} << 8) |
           b[i + 3];
}

TEST(PngTest, WritesSignatureHeaderAndTheStandardEnd) {
    std::vector<std::uint8_t> px(3 * 2 * 4, 0x7F);
    auto png = Png::Encode(3, 2, px);
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A guard for the fixed offsets below: 8 signature bytes, 25 for IHDR (4 + 4 + 13 + 4) and 12
    // for IEND.
    ASSERT_GT(png.size(), 8u + 25u + 12u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    EXPECT_EQ(At32(png, 8), 13u) << "IHDR length";
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(At32(png, 16), 3u);
    EXPECT_EQ(At32(png, 20), 2u);
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 6) << "RGBA";
    // Every PNG ends with the same empty IEND chunk and its fixed CRC.
    const std::vector<std::uint8_t> iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(iend.begin(), iend.end(), png.end() - 12));
}

TEST(PngTest, RefusesASizeThatDoesNotMatchThePixels) {
    std::vector<std::uint8_t> px(16);
    EXPECT_THROW(Png::Encode(3, 2, px), std::invalid_argument);
    // Zero width is refused even though the empty pixel list matches 0 * 4 * 4 bytes.
    EXPECT_THROW(Png::Encode(0, 4, {}), std::invalid_argument);
    EXPECT_NO_THROW(Png::Encode(2, 2, px));
}

} // namespace
