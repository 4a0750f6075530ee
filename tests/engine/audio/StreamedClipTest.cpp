// Long Ogg clips play from a stream of decoded blocks: what the mixer renders from it is what it renders from
// the whole decoded clip, across the loop point, backwards, after seeks and with several voices; a stream
// holds a few blocks only and lets them go when it stops.
#include "AudioTestSupport.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

using namespace engine;
using Load = AudioClip::LoadState;

namespace {

using audiotest::kSong;
using audiotest::kTone;

constexpr int kRate = 48000;
constexpr int kBlock = 1024;

/// A voice's part of a run: when it starts, how it plays, where it seeks.
struct VoicePlan {
    float pitch = 1;
    bool loop = false;
    int startAt = 0; ///< the frame it starts from
    int startBlock = 0;
    int seekBlock = -1; ///< before this output block the voice seeks to `seekTo` frames
    int seekTo = 0;
};

/// Renders `blocks` output blocks of one mixer whose voices play `clip` by `plans`; `feed` fills the streams
/// before each block as the feeder would.
std::vector<float> Render(const std::shared_ptr<AudioClip>& clip, const std::vector<VoicePlan>& plans,
                          int blocks, const std::function<void(int block)>& after = {}) {
    AudioMixer mixer;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    for (auto& p : plans) {
        voices.push_back(mixer.CreateVoice());
        voices.back()->clip(clip);
        voices.back()->Edit([&](AudioVoiceParams& v) {
            v.pitch = p.pitch;
            v.loop = p.loop;
        });
    }
    std::vector<float> out;
    std::vector<float> block(std::size_t(kBlock) * 2);
    for (int b = 0; b < blocks; ++b) {
        for (std::size_t i = 0; i < plans.size(); ++i) {
            if (plans[i].startBlock == b) {
                if (plans[i].startAt > 0) voices[i]->timeSamples(plans[i].startAt);
                voices[i]->Play();
            }
            if (plans[i].seekBlock == b) voices[i]->timeSamples(plans[i].seekTo);
        }
        AudioStream::FillAll();
        mixer.Mix(block.data(), kBlock, 2, kRate);
        out.insert(out.end(), block.begin(), block.end());
        if (after) after(b);
    }
    return out;
}

class StreamedClipTest : public ::testing::Test {
protected:
    void SetUp() override { m_threshold = AudioClip::streamThreshold(); }
    void TearDown() override { AudioClip::SetStreamThreshold(m_threshold); }
    /// The file opened to stream (its samples decoded only as it plays), and decoded whole.
    std::pair<std::shared_ptr<AudioClip>, std::shared_ptr<AudioClip>>
    Both(const std::filesystem::path& file) {
        auto streamed = AudioDecoder::OpenFile(file, "streamed");
        auto whole = AudioDecoder::DecodeFile(file, "whole");
        EXPECT_TRUE(streamed && whole);
        EXPECT_TRUE(streamed && streamed->streamed());
        EXPECT_TRUE(whole && !whole->streamed());
        return {streamed, whole};
    }
    double m_threshold = 0;
};

struct StreamCase {
    const char* name;
    const std::filesystem::path* file;
    std::vector<VoicePlan> plans;
    int blocks;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class StreamedOutputTest : public StreamedClipTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(StreamedOutputTest, EqualsTheWholeClipsOutput) {
    const auto& c = GetParam();
    AudioClip::SetStreamThreshold(0.1); // tone.ogg streams too
    auto [streamed, whole] = Both(*c.file);
    ASSERT_TRUE(streamed && whole);
    const std::size_t cached = AudioClip::cachedBytes();
    std::size_t most = 0;
    auto fromStream = Render(streamed, c.plans, c.blocks, [&](int) {
        most = std::max(most, AudioStream::heldBytes());
        // The clip's samples are never decoded whole.
        EXPECT_EQ(streamed->loadState(), Load::Unloaded);
        EXPECT_EQ(AudioClip::cachedBytes(), cached);
    });
    auto fromWhole = Render(whole, c.plans, c.blocks);
    ASSERT_EQ(fromStream.size(), fromWhole.size());
    std::size_t differ = 0, first = fromStream.size();
    for (std::size_t i = 0; i < fromStream.size(); ++i)
        if (fromStream[i] != fromWhole[i]) {
            ++differ;
            first = std::min(first, i);
        }
    EXPECT_EQ(differ, 0u) << "first at output frame " << first / 2;
    float peak = 0;
    for (float v : fromStream)
        peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f); // it did sound
    const std::size_t blockBytes =
        AudioStream::kBlockFrames * std::size_t(streamed->channels()) * sizeof(float);
    EXPECT_LE(most, c.plans.size() * AudioStream::kBlocks * blockBytes);
    EXPECT_EQ(AudioStream::heldBytes(), 0u); // let go with the voices
}

// tone.ogg is 0.5 s of stereo (three blocks of a stream), the song 16 s of mono (87 blocks); 3 s of output
// are 140 blocks.
constexpr int kSecond = 22050;
INSTANTIATE_TEST_SUITE_P(
    Plays, StreamedOutputTest,
    ::testing::Values(
        StreamCase{"StereoToTheEnd", &kTone, {{1.f, false}}, 30},
        StreamCase{"StereoLooping", &kTone, {{1.f, true}}, 80},
        StreamCase{"LoopingAcrossTheEnd", &kSong, {{1.f, true, 15 * kSecond}}, 140},
        StreamCase{"FastLooping", &kSong, {{2.3f, true, 14 * kSecond}}, 140},
        StreamCase{"SlowLooping", &kSong, {{0.37f, true, 15 * kSecond + kSecond / 2}}, 140},
        StreamCase{"BackwardsToTheStart", &kSong, {{-1.f, false, kSecond}}, 70},
        StreamCase{"BackwardsLoopingAcrossTheStart", &kSong, {{-1.4f, true, kSecond}}, 140},
        StreamCase{"BackwardsLoopingFromTheEnd", &kSong, {{-1.f, true}}, 30},
        StreamCase{"SeekFarAheadAndBack", &kSong, {{1.f, true, 0, 0, 6, 13 * kSecond}}, 60},
        StreamCase{"SeekWhilePlayingBackwards", &kSong, {{-1.f, true, 5 * kSecond, 0, 4, 200}}, 40},
        StreamCase{
            "TwoVoicesApart", &kSong, {{1.f, true, 15 * kSecond}, {1.25f, true, 14 * kSecond, 9}}, 140},
        StreamCase{
            "TwoVoicesOppositeWays", &kSong, {{1.f, true, 15 * kSecond}, {-0.8f, true, kSecond, 3}}, 140}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StreamedClipTest, GameMusicStreamsWhereVoiceLinesDecodeWhole) {
    auto [streamed, whole] = Both(kSong);
    ASSERT_TRUE(streamed && whole);
    auto line = AudioDecoder::OpenFile(std::filesystem::path(GORVA_SOURCE_DIR) /
                                           "assets/Resources/Sounds/MultiLanguage/English/gv - 32.ogg",
                                       "line");
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->streamed());
    // The whole song looped past its end once: 18 s.
    const int blocks = 18 * kRate / kBlock;
    EXPECT_EQ(Render(streamed, {{1.f, true}}, blocks), Render(whole, {{1.f, true}}, blocks));
    EXPECT_EQ(streamed->loadState(), Load::Unloaded);
    // Asked for its samples, the streamed clip decodes them whole.
    EXPECT_EQ(streamed->data(), whole->data());
}

TEST_F(StreamedClipTest, StopsMidStreamAndLetsItsBlocksGo) {
    AudioClip::SetStreamThreshold(0.1);
    auto clip = AudioDecoder::OpenFile(kTone, "tone");
    ASSERT_TRUE(clip && clip->streamed());
    AudioMixer mixer;
    auto voice = mixer.CreateVoice();
    voice->clip(clip);
    voice->Play();
    std::vector<float> block(std::size_t(kBlock) * 2);
    for (int i = 0; i < 6; ++i) {
        AudioStream::FillAll();
        mixer.Mix(block.data(), kBlock, 2, kRate);
    }
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_GT(AudioStream::heldBytes(), 0u);
    voice->Stop();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(AudioStream::heldBytes(), 0u);
    AudioStream::FillAll();
    mixer.Mix(block.data(), kBlock, 2, kRate);
    EXPECT_EQ(*std::max_element(block.begin(), block.end()), 0.f);
    // Played again, it starts over.
    voice->Play();
    EXPECT_EQ(voice->timeSamples(), 0);
    EXPECT_TRUE(voice->isPlaying());
}

TEST_F(StreamedClipTest, DamageMidStreamSilencesTheRestWithALogLine) {
    audiotest::TempDir dir;
    std::ifstream in(kSong, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The pages of the song's second quarter are garbage; its headers and its last page stay.
    for (std::size_t i = bytes.size() / 4; i < bytes.size() / 2; ++i)
        bytes[i] = static_cast<char>(0x5a ^ (i & 0xff));
    const auto file = dir.path() / "damaged.ogg";
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    auto clip = AudioDecoder::OpenFile(file, "damaged");
    auto intact = AudioDecoder::DecodeFile(kSong, "intact");
    ASSERT_TRUE(clip && intact && clip->streamed());
    audiotest::LogCapture log;
    const int blocks = 16 * kRate / kBlock;
    auto out = Render(clip, {{1.f, false}}, blocks);
    auto good = Render(intact, {{1.f, false}}, blocks);
    EXPECT_EQ(clip->loadState(), Load::Failed);
    EXPECT_EQ(log.CountContaining("damaged.ogg"), 1);
    // The first seconds play as the intact song does; from the damage on all is silent.
    const std::size_t second = std::size_t(kRate) * 2;
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + std::ptrdiff_t(second), good.begin()));
    std::size_t lastSound = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] != 0.f) lastSound = i;
    EXPECT_LT(lastSound, out.size() / 2);
    EXPECT_GT(lastSound, second);
    // A later play gets nothing.
    AudioMixer mixer;
    auto voice = mixer.CreateVoice();
    voice->clip(clip);
    voice->Play();
    EXPECT_FALSE(voice->isPlaying());
}

class StreamedSourceTest : public engine::testing::EngineFixture {};

TEST_F(StreamedSourceTest, SourcesPlaySeekStopAndGoWhileACardPullsTheMix) {
    auto clip = AudioDecoder::OpenFile(kSong, "song");
    ASSERT_TRUE(clip && clip->streamed());
    // A sound card's thread pulls the engine's mix while the feeder decodes ahead and the game plays.
    std::atomic<bool> stop{false};
    std::atomic<float> loudest{0.f};
    std::thread card([&] {
        std::vector<float> out(512 * 2);
        while (!stop) {
            AudioMixer::Instance().Mix(out.data(), 512, 2, 48000);
            for (float v : out)
                if (std::abs(v) > loudest) loudest = std::abs(v);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    for (int round = 0; round < 12; ++round) {
        std::vector<GameObject*> objects;
        for (int i = 0; i < 4; ++i) {
            objects.push_back(GameObject::Create("Speaker"));
            auto* s = objects.back()->AddComponent<AudioSource>();
            s->playOnAwake(false);
            s->clip(clip);
            s->loop(i % 2 == 0);
            s->pitch(i == 3 ? -1.5f : 1.f + 0.25f * float(i));
            s->Play();
            EXPECT_TRUE(s->isPlaying());
        }
        Step(2);
        objects[0]->GetComponent<AudioSource>()->time(float(round)); // a seek while it streams
        objects[1]->GetComponent<AudioSource>()->Stop();
        Step(1);
        Object::Destroy(objects[2]); // at the end of the frame, while it plays
        Object::DestroyImmediate(objects[3]);
        Step(1);
        Object::Destroy(objects[0]);
        Object::Destroy(objects[1]);
        Step(1);
    }
    stop = true;
    card.join();
    EXPECT_GT(loudest.load(), 0.1f);
    // Every stream went with its source.
    Step(1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (AudioStream::heldBytes() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(AudioStream::heldBytes(), 0u);
}

} // namespace
