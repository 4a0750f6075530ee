// Clips through Resources: a whole folder by name, UTF-8 names, and files that cannot be read.
#include "AudioTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/backend/sdl_base/AudioDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace audiotest;

namespace {

// Writes small sound files into a temporary folder, makes that folder the assets root and checks
// what Resources gives back for it. The root is static state that outlives a test, so SetUp saves
// the old one and TearDown restores it. Each test fills Sounds() before it loads, and asks by a
// path that starts below "Resources" and has no extension.
class AudioResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldRoot = Resources::AssetsRoot();
        Resources::SetAssetsRoot(m_dir.path());
        Resources::UnloadUnusedAssets();
        RegisterAudioLoaders();
    }
    void TearDown() override {
        // Runs after the test body has returned, so the shared pointers the body held no longer
        // keep its clips in use.
        Resources::UnloadUnusedAssets();
        Resources::SetAssetsRoot(m_oldRoot);
    }
    std::filesystem::path Sounds() const { return m_dir.path() / "Resources" / "Sounds"; }

    TempDir m_dir;
    std::filesystem::path m_oldRoot;
};

TEST_F(AudioResourcesTest, LoadAllFindsEveryClipOfTheFolderByName) {
    const std::string utf8 = "\xd0\xb7\xd0\xb2\xd1\x83\xd0\xba"; // a Cyrillic word
    WriteFile(Sounds() / "NonLanguage" / "click.wav", WavBytes(Sine(0.05, 441, 22050), 1, 22050));
    // 0.1 s at 22050 Hz is 2205 frames, or 4410 interleaved samples; the length check below fails
    // if samples are counted as frames, which would give 0.2 s.
    WriteFile(Sounds() / "NonLanguage" / (utf8 + ".wav"), WavBytes(Sine(0.1, 441, 22050, 2), 2, 22050));
    std::filesystem::copy_file(std::filesystem::path(GORVA_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg",
                               Sounds() / "NonLanguage" / "tone.ogg");
    WriteFile(Sounds() / "NonLanguage" / "readme.txt", {'h', 'i'});
    // Neither this clip in a subfolder nor the text file may show up in the list below.
    WriteFile(Sounds() / "NonLanguage" / "Deeper" / "other.wav", WavBytes(Sine(0.05, 441, 22050), 1, 22050));

    auto clips = Resources::LoadAll<AudioClip>("Sounds/NonLanguage/");
    std::vector<std::string> names;
    for (auto& c : clips) {
        ASSERT_TRUE(c);
        names.push_back(c->name());
    }
    // Makes the check independent of listing order; the UTF-8 name goes last because its first
    // byte, 0xd0, compares as greater than any ASCII letter.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"click", "tone", utf8}));

    auto one = Resources::Load<AudioClip>("Sounds/NonLanguage/" + utf8);
    ASSERT_TRUE(one);
    EXPECT_FLOAT_EQ(one->length(), 0.1f);
    EXPECT_EQ(one->channels(), 2);
}

TEST_F(AudioResourcesTest, UnreadableClipIsNullAndNamedInTheLog) {
    WriteFile(Sounds() / "broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    WriteFile(Sounds() / "good.wav", WavBytes(Sine(0.05, 441, 22050), 1, 22050));
    LogCapture log;
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/broken"));
    EXPECT_GE(log.CountContaining("broken"), 1);
    auto all = Resources::LoadAll<AudioClip>("Sounds");
    // Accepts a null entry for the broken file as well as no entry at all.
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->name(), "good");
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/absent"));
}

} // namespace
