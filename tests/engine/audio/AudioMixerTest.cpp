// The mixer and its voices, driven the way the headless build drives them: one Frame() of 1/64 s per frame.
#include "AudioTestSupport.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;
using audiotest::ConstantClip;
using audiotest::kFrame;

namespace {

// The mixer is a member, so each test begins with a mixer of its own that holds no voices.
class AudioMixerTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            mixer.Frame(kFrame);
    }
    /// Mixes one block of `frames` stereo frames at `rate` and answers it.
    std::vector<float> MixBlock(int frames, int rate = 44100, int channels = 2) {
        // Filled with a value that none of the tests expects, so a sample Mix fails to overwrite
        // shows up instead of passing for silence.
        std::vector<float> out(std::size_t(frames) * std::size_t(channels), -7.f);
        mixer.Mix(out.data(), frames, channels, rate);
        return out;
    }
    AudioMixer mixer;
};

struct EndCase {
    float pitch;
    int frames;   ///< frames of 1/64 s until a 0.5 s clip has played out
    bool speaker; ///< pulled by a device (blocks of 1/64 s at 48 kHz) rather than the silent frame step
};

// Runs the same expectations along both ways of moving time on: the silent frame step and a device
// pulling blocks.
class ClipEndTest : public AudioMixerTest, public ::testing::WithParamInterface<EndCase> {
protected:
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            if (GetParam().speaker)
                MixBlock(750, 48000);
            else
                mixer.Frame(kFrame);
        }
    }
};

TEST_P(ClipEndTest, EndsAfterItsLengthOverPitch) {
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(0.5));
    voice->Edit([&](AudioVoiceParams& p) { p.pitch = GetParam().pitch; });
    voice->Play();
    // Stopping one frame short and then adding one pins the end to a single frame, so a voice that
    // ends early fails as surely as one that ends late.
    Run(GetParam().frames - 1);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_GT(voice->timeSamples(), 0);
    Run(1);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->timeSamples(), 0); // back at the start once done
    EXPECT_EQ(voice->time(), 0.f);
}

// The frame counts are 0.5 s * 64 / |pitch|: 32 at pitch 1, 16 at 2, 64 at 0.5. Backwards at -1
// takes as long as forwards.
INSTANTIATE_TEST_SUITE_P(Pitches, ClipEndTest,
                         ::testing::Values(EndCase{1.f, 32, false}, EndCase{2.f, 16, false},
                                           EndCase{0.5f, 64, false}, EndCase{-1.f, 32, false},
                                           EndCase{1.f, 32, true}, EndCase{2.f, 16, true},
                                           EndCase{0.5f, 64, true}));

TEST_F(AudioMixerTest, TimeAndSamplesFollowTheFrames) {
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(1.0));
    voice->Play();
    Frames(8);
    EXPECT_FLOAT_EQ(voice->time(), 0.125f);
    // The half sample is cut off, not rounded up.
    EXPECT_EQ(voice->timeSamples(), 5512); // 44100 / 8 = 5512.5
    voice->time(0.75f);
    EXPECT_EQ(voice->timeSamples(), 33075);
    // From 0.75 s, 16 frames are exactly the 0.25 s that remain of the clip.
    Frames(16);
    EXPECT_FALSE(voice->isPlaying());

    // Pause holds the position, UnPause goes on from it, Stop rewinds.
    voice->Play();
    Frames(4);
    voice->Pause();
    EXPECT_FALSE(voice->isPlaying());
    Frames(10);
    EXPECT_FLOAT_EQ(voice->time(), 0.0625f);
    voice->UnPause();
    Frames(4);
    EXPECT_FLOAT_EQ(voice->time(), 0.125f);
    voice->Stop();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->timeSamples(), 0);

    // A seek while stopped is where Play starts; Play while playing starts over.
    voice->time(0.5f);
    voice->Play();
    Frames(2);
    // 0.5 s plus two frames is 0.53125 s, so Play has kept the position set while the voice was
    // stopped.
    EXPECT_FLOAT_EQ(voice->time(), 0.5f + 2 * kFrame);
    voice->Play();
    EXPECT_EQ(voice->timeSamples(), 0);
}

TEST_F(AudioMixerTest, LoopingVoiceKeepsPlayingAndWraps) {
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(0.25));
    voice->Edit([&](AudioVoiceParams& p) { p.loop = true; });
    voice->Play();
    // The clip lasts 16 frames, so this is ten full rounds plus 4 frames, which puts the position
    // at 4 / 64 = 0.0625 s.
    Frames(16 * 10 + 4);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_NEAR(voice->time(), 0.0625f, 1e-4);
    voice->Edit([&](AudioVoiceParams& p) { p.loop = false; });
    // Clearing the loop flag lets the current round play out: 16 - 4 = 12 frames are left.
    Frames(12);
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(AudioMixerTest, ListenerPauseHoldsAllButVoicesThatIgnoreIt) {
    auto held = mixer.CreateVoice();
    auto free = mixer.CreateVoice();
    // The list holds copies of the shared pointers, which still refer to the same two voices.
    for (auto& v : {held, free}) {
        v->clip(ConstantClip(1.0));
        v->Play();
    }
    free->Edit([&](AudioVoiceParams& p) { p.ignoreListenerPause = true; });
    Frames(4);
    mixer.listenerPause(true);
    Frames(20);
    EXPECT_FLOAT_EQ(held->time(), 4 * kFrame);
    EXPECT_TRUE(held->isPlaying()); // held, not finished
    EXPECT_FLOAT_EQ(free->time(), 24 * kFrame);
    // Nothing of the held voice reaches the output either.
    free->Stop();
    // The free voice was stopped first because its samples would otherwise be in this block and
    // hide whether the held one is silent.
    auto out = MixBlock(64);
    EXPECT_EQ(out[0], 0.f);
    // Integer division gives 2756, cut off just like timeSamples. The block mixed above has not
    // moved the held voice either.
    EXPECT_EQ(held->timeSamples(), 4 * 44100 / 64);

    mixer.listenerPause(false);
    Frames(4);
    EXPECT_FLOAT_EQ(held->time(), 8 * kFrame);
}

TEST_F(AudioMixerTest, GainIsVoiceTimesGroupTimesListener) {
    auto group = std::make_shared<AudioMixerGroup>("FX");
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(1.0, 0.8f));
    voice->Edit([&](AudioVoiceParams& p) { p.group = group; });
    // Played once for all the cases: seven of them mix two blocks of 256 frames each, 3584 frames
    // in all, far less than the one-second clip.
    voice->Play();

    struct Case {
        float voice, group, listener;
        bool mute, groupMute, ignoreListenerVolume;
        float expected;
    };
    // The factors multiply: 0.8 * 0.5 * 0.5 = 0.2 in the third and fourth rows. With
    // ignoreListenerVolume the listener's 0.25 drops out and 0.8 remains.
    const Case cases[] = {
        {1, 1, 1, false, false, false, 0.8f},       {0.5f, 1, 1, false, false, false, 0.4f},
        {0.5f, 0.5f, 1, false, false, false, 0.2f}, {1, 0.5f, 0.5f, false, false, false, 0.2f},
        {1, 1, 0.25f, false, false, true, 0.8f},    {1, 1, 1, true, false, false, 0.f},
        {1, 1, 1, false, true, false, 0.f},
    };
    for (const auto& c : cases) {
        voice->Edit([&](AudioVoiceParams& p) {
            p.volume = c.voice;
            p.mute = c.mute;
            p.ignoreListenerVolume = c.ignoreListenerVolume;
        });
        group->volume(c.group);
        group->mute(c.groupMute);
        mixer.listenerVolume(c.listener);
        MixBlock(256); // gain changes ramp over one block
        auto out = MixBlock(256);
        EXPECT_NEAR(out[0], c.expected, 1e-5) << "voice " << c.voice << " group " << c.group;
        // Index 511 is the right channel of the last of the 256 stereo frames; together with
        // out[0] it shows that the gain is steady across the block.
        EXPECT_NEAR(out[511], c.expected, 1e-5);
    }
    EXPECT_EQ(voice->params().group, group);
}

TEST_F(AudioMixerTest, PitchResamplesByLinearInterpolation) {
    // A ramp clip: sample i holds i / 1000.
    std::vector<float> ramp(1000);
    for (int i = 0; i < 1000; ++i)
        ramp[std::size_t(i)] = float(i) / 1000.f;
    auto clip = AudioClip::FromPcm("ramp", ramp, 1, 24000);
    auto voice = mixer.CreateVoice();
    voice->clip(clip);

    // 24 kHz clip on a 48 kHz mono output: half steps, so midpoints between samples.
    voice->Play();
    auto out = MixBlock(8, 48000, 1);
    // Each output frame advances half a clip sample, so frame 1 lies midway between 0 and 0.001
    // and frame 7 at sample 3.5, which is 0.0035.
    EXPECT_NEAR(out[1], 0.0005f, 1e-6);
    EXPECT_NEAR(out[7], 0.0035f, 1e-6);

    // Pitch 3 at the clip's own rate: every third sample.
    voice->Edit([&](AudioVoiceParams& p) { p.pitch = 3.f; });
    // Play on a voice that is still playing rewinds it, so the fourth output sample is clip sample
    // 3 * 3 = 9.
    voice->Play();
    out = MixBlock(4, 24000, 1);
    EXPECT_NEAR(out[3], 0.009f, 1e-6);

    // The end of the clip falls inside a block: the rest is silent and the voice is done.
    voice->Edit([&](AudioVoiceParams& p) { p.pitch = 1.f; });
    // From sample 990 the clip has 10 samples left for a block of 20, so index 15 lies well past
    // the end.
    voice->timeSamples(990);
    out = MixBlock(20, 24000, 1);
    EXPECT_NEAR(out[0], 0.990f, 1e-6);
    EXPECT_EQ(out[15], 0.f);
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(AudioMixerTest, StereoClipsAndOutputLayouts) {
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i)
        lr.insert(lr.end(), {0.2f, -0.4f});
    auto voice = mixer.CreateVoice();
    voice->clip(AudioClip::FromPcm("lr", lr, 2, 48000));
    voice->Edit([&](AudioVoiceParams& p) { p.loop = true; });
    voice->Play();
    auto stereo = MixBlock(4, 48000, 2);
    EXPECT_NEAR(stereo[2], 0.2f, 1e-6);
    EXPECT_NEAR(stereo[3], -0.4f, 1e-6);
    auto mono = MixBlock(4, 48000, 1);
    // Mono output is the average of the two sides: (0.2 - 0.4) / 2 = -0.1.
    EXPECT_NEAR(mono[1], -0.1f, 1e-6);
    auto surround = MixBlock(4, 48000, 6);
    // With six interleaved channels, index 6 opens the second frame. Left and right go to the
    // first two channels, and the third, at index 8, stays silent.
    EXPECT_NEAR(surround[6], 0.2f, 1e-6);
    EXPECT_NEAR(surround[7], -0.4f, 1e-6);
    EXPECT_EQ(surround[8], 0.f);
}

TEST_F(AudioMixerTest, VoiceWithoutClipDoesNothing) {
    auto voice = mixer.CreateVoice();
    voice->Play();
    voice->PlayOneShot(nullptr);
    EXPECT_FALSE(voice->isPlaying());
    voice->time(1.f);
    // Without a clip there is nothing to seek in, so the position stays 0.
    EXPECT_EQ(voice->time(), 0.f);
    Frames(2);
    auto out = MixBlock(16);
    EXPECT_EQ(out[0], 0.f);
}

TEST_F(AudioMixerTest, OneShotsLayerOverTheClip) {
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(1.0, 0.25f));
    voice->PlayOneShot(ConstantClip(0.25, 0.5f), 0.5f);
    // Play has not been called yet: a running one-shot is enough for the voice to count as
    // playing.
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->time(), 0.f); // the clip's own position does not move for a one-shot
    auto out = MixBlock(16);
    // The one-shot's level times its own volume, 0.5 * 0.5 = 0.25. The clip joins in after Play
    // and adds its 0.25, which makes 0.5 below.
    EXPECT_NEAR(out[0], 0.25f, 1e-6);
    voice->Play();
    out = MixBlock(16);
    EXPECT_NEAR(out[0], 0.5f, 1e-6);
    Frames(16);
    out = MixBlock(16);
    EXPECT_NEAR(out[0], 0.25f, 1e-6); // the one-shot is over
    voice->PlayOneShot(ConstantClip(0.25));
    // Stop ends running one-shots as well as the clip, or the voice would still report that it
    // plays.
    voice->Stop();
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(AudioMixerTest, ReleasedVoicesLeaveTheMix) {
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(1.0));
    voice->Play();
    EXPECT_EQ(mixer.voiceCount(), 1);
    voice->Release();
    Frames(1);
    // The test still holds its pointer here, so it is Release, not the last reference going away,
    // that takes the voice out of the mixer.
    EXPECT_EQ(mixer.voiceCount(), 0);
    auto out = MixBlock(16);
    EXPECT_EQ(out[0], 0.f);
}

TEST_F(AudioMixerTest, ResetDropsVoicesAndListenerState) {
    auto voice = mixer.CreateVoice();
    voice->clip(ConstantClip(1.0));
    voice->Play();
    mixer.listenerPause(true);
    mixer.listenerVolume(0.3f);
    mixer.Reset();
    EXPECT_EQ(mixer.voiceCount(), 0);
    // Reset stops a voice even though the caller still holds it, so an old handle does not claim
    // to be playing.
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(mixer.listenerPause());
    EXPECT_EQ(mixer.listenerVolume(), 1.f);
    EXPECT_STREQ(mixer.device()->name(), "silent");
}

// The audio thread mixes while the main thread changes voices: no crash, no lost state.
TEST_F(AudioMixerTest, MainThreadAndAudioThreadShareVoices) {
    std::atomic<bool> stop{false};
    std::atomic<int> mixes{0};
    std::thread audio([&] {
        std::vector<float> out(512 * 2);
        while (!stop) {
            mixer.Mix(out.data(), 512, 2, 48000);
            ++mixes;
        }
    });
    // At 0.01 s the clip is shorter than a block of 512 frames at 48 kHz (about 0.0107 s) for
    // pitch 1 and above, so voices often end inside a mix while this thread is changing them.
    auto clip = ConstantClip(0.01);
    std::vector<std::shared_ptr<AudioVoice>> voices;
    // Runs at least 600 rounds and goes on until 50 blocks are mixed, so the two threads do
    // overlap even if the audio thread starts late.
    for (int i = 0; i < 600 || mixes < 50; ++i) {
        if (i % 3 == 0) voices.push_back(mixer.CreateVoice());
        auto& v = voices[std::size_t(i) % voices.size()];
        v->clip(clip);
        v->Edit([&](AudioVoiceParams& p) { p.pitch = 0.5f + float(i % 5) * 0.5f; });
        v->Play();
        if (i % 7 == 0) v->PlayOneShot(clip);
        if (i % 11 == 0) v->Stop();
        (void)v->isPlaying();
        if (i % 13 == 0) {
            v->Release();
            // The index is the same one that chose v, as the list has not changed since. Erasing
            // invalidates that reference, so it must not be used after this line.
            voices.erase(voices.begin() + std::ptrdiff_t(std::size_t(i) % voices.size()));
            // The list must not become empty, because the next round takes its index modulo the
            // size.
            if (voices.empty()) voices.push_back(mixer.CreateVoice());
        }
    }
    stop = true;
    audio.join();
    // One more mix after the join gives the mixer a pass that follows the last Release, so the
    // count below compares settled state.
    mixer.Mix(std::vector<float>(64).data(), 32, 2, 48000);
    EXPECT_EQ(mixer.voiceCount(), int(voices.size()));
}

} // namespace
