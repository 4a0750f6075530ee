// AudioSource and AudioListener as components in a running headless engine (frames of 1/64 s).
#include "AudioTestSupport.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using audiotest::ConstantClip;

namespace {

// Plays clips on sources in a running engine, moves time on with Step and checks positions, play
// state and mixed samples. Most tests get their source from MakeSource, which leaves starting to
// an explicit Play; the activation and scene tests build theirs another way, because there the
// start itself is under test. The time scale, listener settings, mixer groups and mixer instance
// are reached through static calls, so they are shared by all sources of a test.
class AudioSourceTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAudioLoaders();
    }
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, const std::string& name = "Source") {
        auto* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        // The default is true, as EnableDisableAndDestroy checks, so it is cleared here.
        s->playOnAwake(false);
        s->clip(std::move(clip));
        return s;
    }
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthInFramesWhateverTheTimeScale) {
    auto* normal = MakeSource(ConstantClip(0.5));
    auto* fast = MakeSource(ConstantClip(0.5));
    // Pitch 2 halves the playing time: 0.25 s, or 16 frames, against 32 frames for the other
    // source. The steps below stop one frame short of each end and then cross it.
    fast->pitch(2.f);
    Time::timeScale(0.f); // audio does not follow game time
    normal->Play();
    fast->Play();
    Step(15);
    EXPECT_TRUE(fast->isPlaying());
    Step(1);
    EXPECT_FALSE(fast->isPlaying());
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_FLOAT_EQ(normal->time(), 0.25f);
    // 16 frames are 0.25 s, and 0.25 * 44100 = 11025 samples.
    EXPECT_EQ(normal->timeSamples(), 11025);
    Step(15);
    EXPECT_TRUE(normal->isPlaying());
    Step(1);
    EXPECT_FALSE(normal->isPlaying());
    // A clip that has run out goes back to position 0 instead of staying at its last sample.
    EXPECT_EQ(normal->timeSamples(), 0);
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlaying) {
    auto* s = MakeSource(ConstantClip(0.25));
    s->loop(true);
    s->Play();
    // 200 frames are 3.125 s, which is 12.5 passes through the clip.
    Step(200);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
    auto* music = MakeSource(ConstantClip(1.0));
    auto* click = MakeSource(ConstantClip(1.0));
    click->ignoreListenerPause(true);
    music->Play();
    click->Play();
    AudioListener::pause(true);
    Step(16);
    // Play and the pause fall in the same frame, so the position is exactly 0. After the pause
    // ends, 16 frames bring it to 0.25, not 0.5: paused time is not caught up.
    EXPECT_EQ(music->time(), 0.f);
    EXPECT_FLOAT_EQ(click->time(), 0.25f);
    AudioListener::pause(false);
    Step(16);
    EXPECT_FLOAT_EQ(music->time(), 0.25f);
}

TEST_F(AudioSourceTest, MixerGroupVolumeAndListenerVolumeApply) {
    auto group = AudioMixerGroup::Define("Voice");
    auto* s = MakeSource(ConstantClip(1.0, 0.8f));
    s->outputAudioMixerGroup(group);
    s->volume(0.5f);
    group->volume(0.5f);
    AudioListener::volume(0.5f);
    s->Play();
    std::vector<float> out(128);
    // Renders straight into the buffer without a Step; 64 frames of 2 channels fill its 128
    // floats.
    AudioMixer::Instance().Mix(out.data(), 64, 2, 44100);
    // The gains multiply: 0.8 (clip) * 0.5 (source) * 0.5 (group) * 0.5 (listener) = 0.1. The clip
    // is constant, so the index chosen does not matter.
    EXPECT_NEAR(out[10], 0.1f, 1e-5);
}

TEST_F(AudioSourceTest, SourceWithoutClipDoesNothing) {
    auto* s = MakeSource(nullptr);
    s->Play();
    s->PlayOneShot(nullptr);
    Step(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(AudioSourceTest, EnableDisableAndDestroy) {
    auto clip = ConstantClip(1.0);
    auto* go = GameObject::Create("Auto");
    // Inactive while the component is added, so that the clip is already set when activation
    // triggers play on awake.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip(clip);
    EXPECT_TRUE(s->playOnAwake());
    go->SetActive(true); // play on awake
    EXPECT_TRUE(s->isPlaying());
    s->enabled(false); // disabling stops
    EXPECT_FALSE(s->isPlaying());
    // Ensures the message found below comes from the Play that follows.
    clearLog();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(logged("disabled audio source"));
    s->enabled(true);
    // Compared as a difference, since the mixer instance may hold other voices.
    const int voices = AudioMixer::Instance().voiceCount();
    Object::Destroy(go);
    Step(2);
    EXPECT_EQ(AudioMixer::Instance().voiceCount(), voices - 1);
}

TEST_F(AudioSourceTest, SceneDataSetsFieldsAndGroupByName) {
    // The lambda runs at once and turns the bytes into a string by range, which keeps the zero
    // bytes of the WAV.
    writeFile("assets/Resources/Sounds/beep.wav", [] {
        auto b = audiotest::WavBytes(audiotest::Sine(0.5, 441, 22050), 1, 22050);
        return std::string(b.begin(), b.end());
    }());
    auto assets = makeAssets({"Main"}, R"("mixerGroups": ["Master", "FX"])");
    writeFile("assets/scenes/Main.json", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Sounds/beep", "volume": 0.25, "pitch": 2, "loop": true,
         "playOnAwake": true, "ignoreListenerPause": true, "outputAudioMixerGroup": "FX"},
        {"type": "AudioListener"}]}]})");
    RestartWith(assets);
    // Must come before the scene loads, because the scene's clip is read through these loaders.
    RegisterAudioLoaders();
    // The groups listed in the assets exist before any scene is loaded, so scene data can refer to
    // them by name.
    ASSERT_TRUE(AudioMixerGroup::Find("Master"));
    SceneManager::LoadScene("Main");
    Step(1);
    auto* go = GameObject::Find("Speaker");
    ASSERT_NE(go, nullptr);
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->clip());
    EXPECT_EQ(s->clip()->name(), "beep");
    EXPECT_FLOAT_EQ(s->clip()->length(), 0.5f);
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    EXPECT_FLOAT_EQ(s->pitch(), 2.f);
    EXPECT_TRUE(s->loop());
    EXPECT_TRUE(s->ignoreListenerPause());
    EXPECT_EQ(s->outputAudioMixerGroup(), AudioMixerGroup::Find("FX"));
    // Nothing here calls Play: the scene's playOnAwake started the source.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NE(go->GetComponent<AudioListener>(), nullptr);
}

} // namespace
