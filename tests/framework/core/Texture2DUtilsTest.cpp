/*
 * Exercises PNG encoding, loading textures and sprites from files, and an icon cache keyed by
 * alias. Generated pictures are written to disk, read back and compared byte by byte. The failure
 * tests separate a missing file, which is a quiet false, from an unreadable one, which is logged
 * and deleted. Create, which works on bytes in memory, throws instead.
 */
#include "framework/core/Texture2DUtils.h"
#include "framework/core/ConstSettings.h"

#include "engine/testing/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using KWB::Texture2DUtils;
namespace fs = std::filesystem;

class Texture2DUtilsTest : public engine::testing::EngineFixture {
protected:
    // Every pixel distinct, with uneven alpha, so a swapped row, channel or premultiplied value shows.
    static std::shared_ptr<engine::Texture2D> Pattern(int w, int h) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::size_t i = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Red and green hold the coordinates, which makes each pixel unique up to 256 x
                // 256. The other two channels may wrap in the cast: at x = 199, y = 99 blue is
                // 1690, stored as 154.
                px[i++] = static_cast<std::uint8_t>(x);
                px[i++] = static_cast<std::uint8_t>(y);
                px[i++] = static_cast<std::uint8_t>(x * 7 + y * 3);
                px[i++] = static_cast<std::uint8_t>(255 - x - y);
            }
        return engine::Texture2D::Create("pattern", w, h, std::move(px));
    }
    fs::path writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        fs::path p = tempDir() / name;
        // Binary mode keeps line-feed bytes inside a picture unchanged. The temporary stream is
        // destroyed at the end of the statement, so the file is flushed and closed before its path
        // is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
};

TEST_F(Texture2DUtilsTest, PngRoundTripKeepsEveryPixel) {
    // 3 x 2 fits one stored block; 200 x 100 (80100 raw bytes) needs two.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{200, 100}}) {
        auto src = Pattern(w, h);
        ASSERT_TRUE(src);
        fs::path file = writeBytes("pic.png", Texture2DUtils::EncodeToPNG(*src));
        std::shared_ptr<engine::Texture2D> back;
        ASSERT_TRUE(Texture2DUtils::TryLoad(file.string(), back)) << w;
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), w);
        EXPECT_EQ(back->height(), h);
        // Compares all bytes, so a flipped row order or changed colours under low alpha would fail
        // here.
        EXPECT_EQ(back->pixels(), src->pixels()) << w << "x" << h;
    }
    EXPECT_FALSE(logged("Read texture"));
}

TEST_F(Texture2DUtilsTest, CreateThrowsOnBytesThatAreNoPicture) {
    EXPECT_THROW(Texture2DUtils::Create({}), std::exception);
    // Non-empty input as well, so the throw is not just a check for missing bytes.
    EXPECT_THROW(Texture2DUtils::Create({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}), std::exception);
    auto tex = Texture2DUtils::Create(Texture2DUtils::EncodeToPNG(*Pattern(4, 4)));
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 4);
}

TEST_F(Texture2DUtilsTest, SpriteCoversTheWholePictureWithACentredPivot) {
    fs::path file = writeBytes("icon.png", Texture2DUtils::EncodeToPNG(*Pattern(8, 6)));
    std::shared_ptr<engine::Sprite> sprite;
    ASSERT_TRUE(Texture2DUtils::TryLoadSprite(file.string(), sprite));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 8);
    EXPECT_EQ(sprite->rect().height, 6);
    // The pivot is a fraction of the size, not a pixel position, which for this picture would be
    // (4, 3).
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    // A successful load must leave the cached file in place; deleting is for unreadable ones.
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(Texture2DUtilsTest, MissingFileIsFalseWithoutALogLine) {
    // Start-up may have logged lines, and the last check needs an empty log.
    clearLog();
    // Both outputs start with a value, so finding them null afterwards proves that the failed load
    // reset them.
    std::shared_ptr<engine::Texture2D> tex = Pattern(1, 1);
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(tex);
    const std::string missing = (tempDir() / "none.png").string();
    EXPECT_FALSE(Texture2DUtils::TryLoad(missing, tex));
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(missing, sprite));
    EXPECT_EQ(tex, nullptr); // an earlier value is not left behind
    EXPECT_EQ(sprite, nullptr);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(Texture2DUtilsTest, CorruptCacheFileIsReportedAndDeleted) {
    // The three cases fail at different depths: no bytes at all, bytes without a PNG signature,
    // and a valid signature followed by a header that ends too early.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"empty.png", {}},
                 {"garbage.png", {'x', 'y', 'z'}},
                 // A PNG signature with a cut-off header chunk.
                 {"truncated.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'}}};
    for (const Case& c : cases) {
        // Cleared for each case, otherwise the messages of an earlier file would satisfy the
        // checks for a later one.
        clearLog();
        fs::path file = writeBytes(c.name, c.bytes);
        std::shared_ptr<engine::Sprite> sprite;
        EXPECT_FALSE(Texture2DUtils::TryLoadSprite(file.string(), sprite)) << c.name;
        EXPECT_EQ(sprite, nullptr);
        EXPECT_FALSE(fs::exists(file)) << c.name;
        EXPECT_TRUE(logged("Read texture")) << c.name;
        EXPECT_TRUE(logged("Can't read content at " + file.string())) << c.name;
        // This message belongs to a failed deletion, and here the file could be removed.
        EXPECT_FALSE(logged("Delete corrupted cache"));
    }
}

TEST_F(Texture2DUtilsTest, UndeletableUnreadableEntryLogsTheDeleteError) {
    // A non-empty folder in the place of a picture: it exists, cannot be read and cannot be removed.
    fs::path dir = tempDir() / "stuck.png";
    fs::create_directories(dir / "inner");
    std::shared_ptr<engine::Sprite> sprite;
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(dir.string(), sprite));
    EXPECT_TRUE(logged("Can't read content at " + dir.string()));
    // Both errors are logged and the call still returns false: a failed deletion does not reach
    // the caller as an exception.
    EXPECT_TRUE(logged("Delete corrupted cache"));
    EXPECT_TRUE(fs::exists(dir));
}

TEST_F(Texture2DUtilsTest, IconCacheRoundTripByAlias) {
    auto icon = Pattern(5, 3);
    std::shared_ptr<engine::Sprite> sprite;
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.kwb.other", sprite)); // nothing cached yet
    // Stored under an alias with a trailing "/extra" and looked up without it. Both lead to the
    // same file, so the part from the slash on does not count.
    Texture2DUtils::CacheLikeIconFor("com.kwb.other/extra", *icon);
    const std::string path = KWB::ConstSettings::GetStorageIconPath("com.kwb.other");
    ASSERT_TRUE(fs::exists(path));
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("com.kwb.other", sprite));
    // The icon went through a PNG file and a sprite, and its pixels must still be unchanged.
    EXPECT_EQ(sprite->texture()->pixels(), icon->pixels());

    // No path for the alias: nothing is written and nothing is found.
    Texture2DUtils::CacheLikeIconFor("", *icon);
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("", sprite));
    // Having no path is not treated as a failed save, so the save error must be absent from the
    // log.
    EXPECT_FALSE(logged("Save Icon."));
}

TEST_F(Texture2DUtilsTest, UnwritableIconCacheLogsTheSaveError) {
    const std::string path = KWB::ConstSettings::GetStorageIconPath("com.kwb.blocked");
    // Creates the parent folders too, so the folder at the path itself is what makes the write
    // fail.
    fs::create_directories(path); // a folder where the file should go
    // The failure stays inside the call: the caller sees no exception, just the log line, and the
    // folder is left as it was.
    Texture2DUtils::CacheLikeIconFor("com.kwb.blocked", *Pattern(2, 2));
    EXPECT_TRUE(logged("Save Icon."));
    EXPECT_TRUE(fs::is_directory(path));
}

} // namespace
