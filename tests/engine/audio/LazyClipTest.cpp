// Ogg clips read through Resources know their shape at once and decode their samples when first played or
// when a scene that refers to them loads; a bounded cache drops the least recently played ones that nothing
// plays.
#include "AudioTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

using namespace engine;
using Load = AudioClip::LoadState;

namespace {

using audiotest::kSong;
using audiotest::kTone;

class LazyClipTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_budget = AudioClip::cacheBudget();
        m_threshold = AudioClip::streamThreshold();
    }
    void TearDown() override {
        AudioClip::SetCacheBudget(m_budget);
        AudioClip::SetStreamThreshold(m_threshold);
        RegisterAudioLoaders();
        EngineFixture::TearDown();
    }
    /// An assets folder holding copies of tone.ogg (or `sound`) under `names` in Resources/Sounds, and
    /// `scenes`.
    void StartWithTones(const std::vector<std::string>& names,
                        const std::vector<std::string>& scenes = {"Main"},
                        const std::filesystem::path& sound = kTone) {
        auto assets = makeAssets(scenes);
        std::filesystem::create_directories(assets / "Resources/Sounds");
        for (auto& n : names)
            std::filesystem::copy_file(sound, assets / "Resources/Sounds" / (n + ".ogg"));
        if (!std::filesystem::exists(assets / "scenes/Main.json"))
            writeFile("assets/scenes/Main.json", R"({"objects": []})");
        RestartWith(assets);
        RegisterAudioLoaders();
    }
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
        s->playOnAwake(false);
        s->clip(std::move(clip));
        return s;
    }
    std::size_t m_budget = 0;
    double m_threshold = 0;
};

TEST_F(LazyClipTest, OggClipKnowsItsShapeAndDecodesWhenFirstPlayed) {
    StartWithTones({"tone"});
    auto clip = Resources::Load<AudioClip>("Sounds/tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->loadState(), Load::Unloaded);
    auto decoded = AudioDecoder::DecodeFile(kTone, "tone");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(clip->channels(), decoded->channels());
    EXPECT_EQ(clip->frequency(), decoded->frequency());
    EXPECT_EQ(clip->samples(), decoded->samples());
    EXPECT_EQ(clip->loadState(), Load::Unloaded); // asking the shape decodes nothing

    auto* s = Source(clip);
    s->Play();
    EXPECT_EQ(clip->loadState(), Load::Loaded);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(clip->data(), decoded->data());
    // Dropped while it plays: the voice keeps its samples and plays on; the next play decodes again.
    EXPECT_TRUE(clip->UnloadAudioData());
    Step(8);
    EXPECT_TRUE(s->isPlaying());
    s->Play();
    EXPECT_EQ(clip->loadState(), Load::Loaded);
}

TEST_F(LazyClipTest, CacheDropsTheLeastRecentlyPlayedClipThatNothingPlays) {
    StartWithTones({"a", "b", "c"});
    auto a = Resources::Load<AudioClip>("Sounds/a");
    auto b = Resources::Load<AudioClip>("Sounds/b");
    auto c = Resources::Load<AudioClip>("Sounds/c");
    const std::size_t one = std::size_t(a->samples()) * std::size_t(a->channels()) * sizeof(float);
    AudioClip::SetCacheBudget(one * 2);
    const std::size_t before = AudioClip::cachedBytes();

    auto* playing = Source(a);
    playing->loop(true);
    playing->Play();    // a: held by its voice
    b->LoadAudioData(); // b: least recent, nothing plays it
    c->LoadAudioData(); // c: over the budget, b gives way; a plays, so it stays
    EXPECT_EQ(a->loadState(), Load::Loaded);
    EXPECT_EQ(b->loadState(), Load::Unloaded);
    EXPECT_EQ(c->loadState(), Load::Loaded);
    EXPECT_EQ(AudioClip::cachedBytes() - before, one * 2);

    Source(b)->Play(); // b again: decoded, and now c is the oldest that nothing plays
    EXPECT_EQ(b->loadState(), Load::Loaded);
    EXPECT_EQ(c->loadState(), Load::Unloaded);
    EXPECT_TRUE(playing->isPlaying());
}

TEST_F(LazyClipTest, SceneLoadDecodesTheClipsItRefersToTemplatesIncluded) {
    StartWithTones({"direct", "inside", "unused"}, {"Main", "Other"});
    writeFile("assets/Resources/Speaker.json",
              R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/inside",
                  "playOnAwake": false}]})");
    writeFile("assets/scenes/Other.json", R"({"objects": [
        {"name": "Direct", "components": [{"type": "AudioSource", "clip": "Sounds/direct", "playOnAwake": false}]},
        {"template": "Speaker"}]})");
    // The template was read (and its clip with it) before the scene, and the clip dropped since.
    ASSERT_TRUE(Resources::Load<GameObject>("Speaker"));
    auto inside = Resources::Load<AudioClip>("Sounds/inside");
    inside->UnloadAudioData();
    auto unused = Resources::Load<AudioClip>("Sounds/unused");
    ASSERT_EQ(inside->loadState(), Load::Unloaded);

    SceneManager::LoadScene("Other");
    Step(1);
    AudioClip::WaitForBackgroundLoads(); // decoded on worker threads
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/direct")->loadState(), Load::Loaded);
    EXPECT_EQ(inside->loadState(), Load::Loaded);
    EXPECT_EQ(unused->loadState(), Load::Unloaded);
}

TEST_F(LazyClipTest, PlayRacingTheWorkersDecodeWaitsForItOrDoesItOnce) {
    AudioClip::SetStreamThreshold(-1); // decoded whole, so the decode takes a while
    const std::vector<std::string> names = {"a", "b", "c", "d"};
    StartWithTones(names, {"Main"}, kSong);
    std::atomic<int> decodes{0};
    AudioClip::SetDecoder(
        [&](const std::filesystem::path& f, const std::string& n) {
            ++decodes;
            return AudioDecoder::DecodeFile(f, n);
        },
        [](const std::filesystem::path& f, const std::string& n) { return AudioDecoder::OpenFile(f, n); });
    const auto whole = AudioDecoder::DecodeFile(kSong, "song");
    ASSERT_TRUE(whole);
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<AudioSource*> sources;
    for (auto& n : names) {
        clips.push_back(Resources::Load<AudioClip>("Sounds/" + n));
        sources.push_back(Source(clips.back()));
    }
    for (int round = 0; round < 30; ++round) {
        for (auto& c : clips)
            c->UnloadAudioData();
        decodes = 0;
        // A scene's load hands its clips to the workers; plays come at once, the last clip first: some wait
        // for a decode under way, some decode before a worker reaches them.
        Resources::BeginPreloadScope();
        for (auto& n : names)
            Resources::Load<AudioClip>("Sounds/" + n);
        Resources::EndPreloadScope();
        for (std::size_t i = sources.size(); i-- > 0;) {
            if (round % 2 == 1 && i % 2 == 0) continue; // odd rounds leave half the clips to the workers
            sources[i]->Play();
            EXPECT_TRUE(sources[i]->isPlaying()) << round << " " << i;
        }
        AudioClip::WaitForBackgroundLoads();
        EXPECT_EQ(decodes.load(), 4) << round;
        for (auto& c : clips) {
            ASSERT_EQ(c->loadState(), Load::Loaded) << round;
            EXPECT_TRUE(c->data() == whole->data()) << round;
        }
    }
}

TEST_F(LazyClipTest, AsynchronousLoadWakesItsSceneOnceItsClipsAreDecoded) {
    AudioClip::SetStreamThreshold(-1); // decoded whole, so the decode takes a while
    StartWithTones({"a", "b", "c"}, {"Main", "Other"}, kSong);
    writeFile("assets/scenes/Other.json", R"({"objects": [
        {"name": "A", "components": [{"type": "AudioSource", "clip": "Sounds/a", "playOnAwake": false}]},
        {"name": "B", "components": [{"type": "AudioSource", "clip": "Sounds/b", "playOnAwake": false}]},
        {"name": "C", "components": [{"type": "AudioSource", "clip": "Sounds/c", "playOnAwake": false}]}]})");
    auto op = SceneManager::LoadSceneAsync("Other");
    ASSERT_TRUE(op);
    for (int i = 0; i < 20 && !op->isDone(); ++i)
        Step(1);
    ASSERT_TRUE(op->isDone());
    // Awake, and the frames after it, find every clip ready.
    for (const char* n : {"Sounds/a", "Sounds/b", "Sounds/c"})
        EXPECT_EQ(Resources::Load<AudioClip>(n)->loadState(), Load::Loaded) << n;
}

TEST_F(LazyClipTest, ClipWhoseBodyIsDamagedStaysSilentWithALogLine) {
    StartWithTones({});
    std::ifstream in(kTone, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first page (the stream's shape) and the last page stay; the headers between are garbage.
    for (std::size_t i = 100; i < bytes.size() / 2; ++i)
        bytes[i] = 0x33;
    writeFile("assets/Resources/Sounds/damaged.ogg", bytes);
    auto clip = Resources::Load<AudioClip>("Sounds/damaged");
    ASSERT_TRUE(clip);
    auto* s = Source(clip);
    s->Play();
    s->PlayOneShot(clip);
    EXPECT_EQ(clip->loadState(), Load::Failed);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(clip->data().empty());
    EXPECT_TRUE(logged("damaged.ogg"));
    Step(2);
}

} // namespace
