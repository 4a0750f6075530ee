// Sound files into clips: WAV and Ogg Vorbis, and every way a file can be bad.
#include "tests/engine/audio/AudioTestSupport.h"

#include "engine/backend/sdl_base/AudioDecoder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace audiotest;

namespace {

// The rate must divide by 5, because the test expects a 0.2 s tone to be exactly rate / 5 frames
// long: 8820 at 44100 Hz, 1600 at 8000 Hz.
struct WavCase {
    int channels, rate, bits;
};

class WavDecodeTest : public ::testing::TestWithParam<WavCase> {};

// Round trip: a generated tone is packed as WAV, decoded from disk and compared with the floats it
// was made from.
TEST_P(WavDecodeTest, KeepsShapeLengthAndSamples) {
    const auto c = GetParam();
    TempDir dir;
    auto pcm = Sine(0.2, 441, c.rate, c.channels);
    WriteFile(dir.path() / "tone.wav", WavBytes(pcm, c.channels, c.rate, c.bits));
    auto clip = AudioDecoder::DecodeFile(dir.path() / "tone.wav", "tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    // samples() counts frames, not floats: the 22050 Hz stereo case has 4410 here, though its
    // interleaved data holds 8820 values.
    EXPECT_EQ(clip->samples(), c.rate / 5);
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    // One step of 8-bit sound is 1/128, about 0.008, so rounding alone would break the tighter
    // bound; a 16-bit step is about 0.00003.
    const float tolerance = c.bits == 8 ? 0.01f : 1e-4f;
    // Index 37 is odd, so in the stereo case it falls on the right channel, and the last index
    // shows that the end was not cut off.
    for (std::size_t i : {std::size_t(0), std::size_t(37), pcm.size() - 1})
        EXPECT_NEAR(clip->data()[i], pcm[i], tolerance) << i;
}

INSTANTIATE_TEST_SUITE_P(Formats, WavDecodeTest,
                         ::testing::Values(WavCase{1, 44100, 16}, WavCase{2, 22050, 16},
                                           WavCase{1, 8000, 8}));

TEST(AudioDecoderTest, DecodesOggVorbis) {
    // tone.ogg: 0.5 s stereo at 22050 Hz, 440 Hz left and 660 Hz right, amplitude 0.5.
    auto clip = AudioDecoder::DecodeFile(
        std::filesystem::path(GORVA_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg", "tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.5f, 0.001f);
    // Vorbis is lossy, so the samples can't be compared one by one; the peak of each interleaved
    // channel is held to a loose bound instead.
    float peakL = 0, peakR = 0;
    for (int i = 0; i < clip->samples(); ++i) {
        peakL = std::max(peakL, std::abs(clip->data()[std::size_t(i) * 2]));
        peakR = std::max(peakR, std::abs(clip->data()[std::size_t(i) * 2 + 1]));
    }
    EXPECT_NEAR(peakL, 0.5f, 0.1f);
    EXPECT_NEAR(peakR, 0.5f, 0.1f);
}

TEST(AudioDecoderTest, FormatIsToldByContentNotExtension) {
    TempDir dir;
    WriteFile(dir.path() / "odd.ogg", WavBytes(Sine(0.1, 441, 8000), 1, 8000));
    auto clip = AudioDecoder::DecodeFile(dir.path() / "odd.ogg", "odd");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 8000);
}

// Each bad file answers null and logs one line naming it, however often it is asked for.
TEST(AudioDecoderTest, BadFilesLogOnceWithTheirPathAndGiveNoClip) {
    Log::ResetForTests();
    TempDir dir;
    auto wav = WavBytes(Sine(0.2, 441, 22050), 1, 22050);
    auto ogg = [] {
        std::ifstream in(std::filesystem::path(GORVA_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg",
                         std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    }();
    // An unreadable fixture would give an empty vector, and short.ogg would then test nothing that
    // empty.wav doesn't.
    ASSERT_GT(ogg.size(), 1000u);
    struct Case {
        const char* file;
        std::vector<std::uint8_t> bytes;
        bool create;
    };
    // The short files keep a good start and lose their end. header.wav stops at 30 bytes, before
    // the 36 that a RIFF header and a plain PCM format chunk take. noise.ogg opens with the real
    // Ogg signature, so looking at the first four bytes is not enough to reject it.
    std::vector<Case> cases = {
        {"missing.wav", {}, false},
        {"empty.wav", {}, true},
        {"short.wav", std::vector<std::uint8_t>(wav.begin(), wav.begin() + std::ptrdiff_t(wav.size() / 2)), true},
        {"header.wav", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 30), true},
        {"short.ogg", std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + std::ptrdiff_t(ogg.size() * 2 / 3)), true},
        {"noise.wav", std::vector<std::uint8_t>(300, 0x5a), true},
        {"noise.ogg", [] {
             std::vector<std::uint8_t> b{'O', 'g', 'g', 'S'};
             b.resize(400, 0x33);
             return b;
         }(), true},
    };
    LogCapture log;
    for (auto& c : cases) {
        const auto path = dir.path() / c.file;
        if (c.create) WriteFile(path, c.bytes);
        EXPECT_FALSE(AudioDecoder::DecodeFile(path, "x")) << c.file;
        EXPECT_FALSE(AudioDecoder::DecodeFile(path, "x")) << c.file;
        // The capture spans all the cases, so lines are counted by full path; the second decode
        // has to fail without adding one.
        EXPECT_EQ(log.CountContaining(path.string()), 1) << c.file;
    }
}

TEST(AudioDecoderTest, ClipDecodeGoesThroughTheInstalledDecoder) {
    // The decoder is set on the class, so one installed earlier in the same process would
    // otherwise make the first Decode succeed.
    AudioClip::SetDecoder(nullptr);
    TempDir dir;
    WriteFile(dir.path() / "a.wav", WavBytes(Sine(0.1, 441, 8000), 1, 8000));
    EXPECT_FALSE(AudioClip::Decode(dir.path() / "a.wav", "a"));
    RegisterAudioLoaders();
    auto clip = AudioClip::Decode(dir.path() / "a.wav", "a");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 800);
}

} // namespace
