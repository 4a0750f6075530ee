/*
 * Plays short clips of known length through the audio controller and steps time forward, so most
 * expected numbers are sums of clip lengths and pauses. The fixture boots the clips and opens the
 * way to the AudioSource behind a PlayingSound handle, which tests read while the sound is alive.
 * Handles, listeners and group state are checked before and after a step, because some effects
 * come at once and others wait for a later frame. The later tests put the same core under a scene
 * transition, saved preferences, a changed time scale and a game pause.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/PauseManager.h"
#include "framework/localization/InitLocalization.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "tests/support/LocalizedAssets.h"

#include <string>
#include <vector>

namespace {

using KWB::AudioController;
using KWB::StreamGroup;
using KWB::Audio::AudioControllerBase;
using KWB::Audio::PlayingSound;

class AudioCoreTest : public kwbtest::LocalizedAssetsFixture {
protected:
    // Clip lengths are in seconds and the timings below depend on them: "hit", "a" and "b" last
    // 0.25, "long" and "voice" 1, "music" 2. Changing one shifts the step sizes in several tests.
    void Start(const std::string& settings = R"({"audio_controller_debug": true})") {
        Boot(settings, {{"Sounds/NonLanguage/hit", 0.25},
                        {"Sounds/NonLanguage/a", 0.25},
                        {"Sounds/NonLanguage/b", 0.25},
                        {"Sounds/NonLanguage/click", 0.25},
                        {"Sounds/NonLanguage/long", 1.0},
                        {"Sounds/NonLanguage/music", 2.0},
                        {"Sounds/NonLanguage/voice", 1.0}});
        KWB::Localization::InitLocalization::Init();
    }
    // Dereferences the group without a check, so call it only when the settings define that group.
    static std::vector<engine::AudioSource*> Sources(StreamGroup g) {
        return AudioController::GetGroup(g)->src_parent->GetComponents<engine::AudioSource>();
    }
    // Gives null once the handle has no stream. Callers dereference the result directly, so they
    // must ask while the sound plays or keep the pointer from before.
    static engine::AudioSource* SourceOf(const PlayingSound& s) {
        return s.stream() ? s.stream()->src.get() : nullptr;
    }
};

TEST_F(AudioCoreTest, ASoundByNamePlaysOnItsGroupAndCompletesOnce) {
    Start();
    int completed = 0, stopped = 0;
    // The clip is registered as "hit", so this also proves that lookup ignores case.
    PlayingSound h = AudioController::PlaySound("HIT");
    h.OnComplete([&] { ++completed; }).OnStop([&] { ++stopped; });
    ASSERT_TRUE(h.IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(h)->volume(), 0.8f); // FX multiplier
    EXPECT_EQ(SourceOf(h)->gameObject()->name(), "[FX] AudioSources");
    EXPECT_NEAR(h.TimeLeft(), 0.25f, 0.02f);
    // Twice the clip length: a second completion or a repeat would show up in the counters.
    StepSeconds(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(logged("Audio: [FX] AudioSources [hit] Play"));
    EXPECT_TRUE(logged("Audio: [FX] AudioSources [hit] Completed"));

    // The handle after its sound: changes do nothing, late listeners run once on the next frame.
    EXPECT_FALSE(h.IsPlaying());
    // An ended handle answers 0.1 rather than 0 for both its time left and its length.
    EXPECT_FLOAT_EQ(h.TimeLeft(), 0.1f);
    EXPECT_FLOAT_EQ(h.Length(), 0.1f);
    h.Volume(0.2f).Pitch(2).Pause(true);
    int late = 0;
    h.OnStop([&] { ++late; });
    EXPECT_EQ(late, 0);
    Step(2);
    EXPECT_EQ(late, 1);
    // Equality follows the state of the sound: a handle that once played equals Empty after its
    // end, so it can't serve as a lasting identity.
    EXPECT_EQ(h, PlayingSound::Empty());
}

TEST_F(AudioCoreTest, AMissingNameAnswersEmptyAndCallsItsListenerOnceNextFrame) {
    Start();
    int completed = 0;
    // The listener is attached before Start, yet runs neither inside Start nor before the next
    // step. Code that waits for completion therefore goes on even when the name is unknown.
    PlayingSound h = AudioControllerBase::Play({"nothing"}).OnComplete([&] { ++completed; }).Start();
    EXPECT_EQ(h, PlayingSound::Empty());
    EXPECT_TRUE(logged("LocalizationManager: Sound [nothing] not found!"));
    EXPECT_EQ(completed, 0);
    // Three frames instead of one, so that a repeated call would be counted too.
    Step(3);
    EXPECT_EQ(completed, 1);

    // One missing name and several missing names are reported differently: the queue message lists
    // each name with its index.
    AudioControllerBase::Play({"nothing", "neither"}).Start();
    EXPECT_TRUE(logged("No sound was found for a queue! Sound Names: Length = 2\n0:\tnothing\n1:\tneither"));
    AudioControllerBase::Play(std::vector<std::string>{}).Start();
    EXPECT_TRUE(logged("ArgumentNull - Audio clip names can not be empty!"));
}

TEST_F(AudioCoreTest, ATransitionStopsVoiceKeepsMusicAndRefusesRequestsUntilHalfway) {
    Start();
    using KWB::SceneManagement::SceneLoaderBase;
    SceneLoaderBase::StaticAwake();
    PlayingSound music = AudioControllerBase::PlayMusic("music");
    PlayingSound voice = AudioControllerBase::PlayVoice("voice", 1, true);
    bool obscured = false, resumed = false;
    int late = 0;
    // The checks inside this handler run in the middle of the transition, when voice must already
    // be silent and music still playing. The flag proves later that they ran at all.
    SceneLoaderBase::OnScreenObscured() += [&] {
        obscured = true;
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_TRUE(music.IsPlaying());
        PlayingSound refused =
            AudioControllerBase::Play({"hit"}).Group(1).OnComplete([&] { ++late; }).Start();
        EXPECT_EQ(refused, PlayingSound::Empty());
        // A routine waiting for a refused sound resumes once sounds may play again.
        KWB::CoroutineHandler::Start(refused.Wait(), engine::Delegate<void()>([&] { resumed = true; }), false,
                                     false);
        // Still false right after the routine starts, so waiting on a refused sound doesn't finish
        // at once, although the handle equals Empty.
        EXPECT_FALSE(resumed);
    };
    std::vector<std::pair<float, bool>> tries;
    // Tries a sound at each progress report and keeps the answer. The immediate Stop keeps the
    // tries from piling up on the group.
    SceneLoaderBase::OnLoadProgressChange() += [&](float p) {
        PlayingSound s = AudioController::PlaySound("hit");
        tries.emplace_back(p, s.IsPlaying());
        s.Stop();
    };
    SceneLoaderBase::SwitchToScene("B");
    // The limit of 300 steps ends the test if the transition never finishes.
    for (int i = 0; i < 300 && SceneLoaderBase::IsLoadingLevel(); ++i)
        Step();
    ASSERT_TRUE(obscured);
    // Without this check an empty list would let the loop below pass having tested nothing.
    ASSERT_FALSE(tries.empty());
    // The boundary itself is refused: a report of exactly 0.5 expects no sound, one of 0.6 expects
    // a playing one.
    for (auto [p, accepted] : tries)
        EXPECT_EQ(accepted, p > 0.5f) << p;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(resumed);
    EXPECT_EQ(late, 0);                                         // a refused sound never completes
    EXPECT_TRUE(AudioController::PlaySound("hit").IsPlaying()); // after the transition
}

TEST_F(AudioCoreTest, TheSoloGroupKeepsASoundWithACompletionListener) {
    Start();
    PlayingSound first = AudioControllerBase::PlayMusic("music");
    // An empty listener is enough, since what protects the sound is that a listener exists, not
    // what it does.
    first.OnComplete([] {});
    PlayingSound second = AudioController::PlaySound("long", StreamGroup::MUSIC);
    EXPECT_TRUE(logged("[MUSIC] Sound music cannot be stopped due to SOLO playback, as it has listeners for "
                       "OnComplete."));
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    // Each new sound in this group stops those without a completion listener: "long" gives way to
    // "hit", while "music" stays protected for the second time.
    PlayingSound third = AudioController::PlaySound("hit", StreamGroup::MUSIC); // "long" has no listener
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
}

TEST_F(AudioCoreTest, ASequenceWaitsItsPausesAndItsTimeLeftCountsDown) {
    Start();
    double completedAt = -1;
    // An entry starting with "||" is a pause in seconds. The last one delays completion, although
    // nothing plays after it.
    PlayingSound h = AudioControllerBase::Play({"a", "||0.5", "b", "||1"})
                         .OnComplete([&] { completedAt = engine::Time::timeAsDouble(); })
                         .Start();
    const double t0 = engine::Time::timeAsDouble();
    ASSERT_TRUE(h.IsSequence());
    // The sum is 2.1, with 0.1 on top of the clips and pauses. Completion is still expected at
    // 2.0, so TimeLeft and Length run slightly above the real duration.
    const float full = 0.1f + 0.25f + 0.5f + 0.25f + 1.f;
    EXPECT_NEAR(h.TimeLeft(), full, 0.05f);
    EXPECT_NEAR(h.Length(), full, 0.05f);
    // "a" ends at 0.25 and the pause lasts until 0.75, so 0.375 falls in silence while the time
    // left keeps falling.
    StepSeconds(0.375); // inside the first pause
    EXPECT_FALSE(SourceOf(h)->isPlaying());
    EXPECT_NEAR(h.TimeLeft(), full - 0.375f, 0.05f);
    // Now at 0.875, in the middle of "b", which runs from 0.75 to 1.0.
    StepSeconds(0.5); // b plays
    EXPECT_EQ(SourceOf(h)->clip()->name(), "b");
    EXPECT_TRUE(SourceOf(h)->isPlaying());
    EXPECT_NEAR(h.TimeLeft(), full - 0.875f, 0.05f);
    StepSeconds(1.5);
    // 0.25 + 0.5 + 0.25 + 1 = 2.0. Without the closing pause it would be 1.0.
    EXPECT_NEAR(completedAt - t0, 2.0, 0.08);

    // A leading pause carries over a name that is not found.
    completedAt = -1;
    // The missing name is dropped but its place in the queue doesn't cancel the pause: "b" starts
    // at 2.0, so it is silent at 1.9 and heard at 2.1.
    PlayingSound g = AudioControllerBase::Play({"||2", "missing", "b"}).Start();
    StepSeconds(1.9);
    EXPECT_FALSE(SourceOf(g)->isPlaying());
    StepSeconds(0.2);
    EXPECT_TRUE(SourceOf(g)->isPlaying());
}

TEST_F(AudioCoreTest, PlayMusicOfAPlayingClipGoesOnWithTheNewValues) {
    Start();
    PlayingSound first = AudioControllerBase::PlayMusic("music", 0.5f);
    StepSeconds(0.5);
    // Same clip in other case, with a new volume and loop setting. The running sound takes both
    // over and the returned handle equals the first one.
    PlayingSound again = AudioControllerBase::PlayMusic("MUSIC", 1.f, false);
    EXPECT_EQ(first, again);
    EXPECT_NEAR(SourceOf(first)->time(), 0.5f, 0.05f); // not restarted
    // The requested volume of 1 arrives at the source as 0.3, so the music group scales it, as the
    // FX group does with 0.8.
    EXPECT_FLOAT_EQ(SourceOf(first)->volume(), 0.3f);
    EXPECT_FALSE(SourceOf(first)->loop());
    EXPECT_EQ(Sources(StreamGroup::MUSIC).size(), 1u);
}

TEST_F(AudioCoreTest, StopWithAFadeLongerThanTheRestFadesOverTheRest) {
    Start();
    PlayingSound h = AudioController::PlaySound("long");
    int stops = 0;
    h.OnStop([&] { ++stops; });
    StepSeconds(0.5);
    // Taken before the stop, because the handle no longer leads to the source once the sound has
    // ended.
    engine::AudioSource* src = SourceOf(h);
    // Only 0.5 s of the clip remain, so the fade is shortened to that. After 0.25 s a linear fade
    // stands at 0.8 * 0.5 = 0.4, inside the limits below; spread over the full 2 s it would still
    // be at 0.7 and fail.
    h.Stop(2);
    StepSeconds(0.25);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_GT(src->volume(), 0.2f);
    EXPECT_LT(src->volume(), 0.6f);
    StepSeconds(0.3);
    EXPECT_FALSE(h.IsPlaying());
    // The end of the fade and the end of the clip fall together, but the listener must run once.
    EXPECT_EQ(stops, 1);

    // Stopping during a fade ends the fade; the next sound on that stream keeps its volume.
    PlayingSound n = AudioController::PlaySound("long");
    // The rest only means something if the new sound reuses the stream that has just faded.
    ASSERT_EQ(SourceOf(n), src);
    n.Stop(0.5f);
    Step(2);
    n.Stop();
    PlayingSound m = AudioController::PlaySound("long");
    // Long enough for a fade left over from the previous sound to pull the volume below 0.8.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(SourceOf(m)->volume(), 0.8f);
}

TEST_F(AudioCoreTest, ThePoolGrowsToTheMostSoundsAtOnceAndReusesFreeStreams) {
    Start();
    std::vector<PlayingSound> five;
    // No time passes between the calls, so no stream comes free and each sound needs its own
    // source.
    for (int i = 0; i < 5; ++i)
        five.push_back(AudioController::PlaySound("hit"));
    ASSERT_EQ(Sources(StreamGroup::FX).size(), 5u);
    StepSeconds(0.5);
    PlayingSound one = AudioController::PlaySound("hit");
    EXPECT_EQ(Sources(StreamGroup::FX).size(), 5u);
    // With all five idle again, the first one in the pool is taken.
    EXPECT_EQ(SourceOf(one), Sources(StreamGroup::FX).front());
    // A caller's source joins the group only while it plays.
    engine::GameObject* own = engine::GameObject::Create("Own");
    auto* src = own->AddComponent<engine::AudioSource>();
    // This overload returns the seconds left instead of a handle.
    const float left = AudioController::PlaySound("hit", src, StreamGroup::FX);
    EXPECT_NEAR(left, 0.25f, 0.02f);
    // Five pooled streams plus the caller's own. Idle pooled streams stay in elements; the
    // borrowed one leaves when its sound ends.
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX)->elements.size(), 6u);
    StepSeconds(0.5);
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX)->elements.size(), 5u);
}

TEST_F(AudioCoreTest, LoopsOnAStartedClipIsRefusedAndOnASequenceAddsPasses) {
    Start();
    PlayingSound clip = AudioController::PlaySound("hit");
    clip.Loops(3);
    EXPECT_TRUE(logged("Set repetitions not supported for started single play."));
    int done = 0;
    PlayingSound seq = AudioControllerBase::Play({"a", "b"}).OnComplete([&] { ++done; }).Start();
    // The number is the total of passes, not extra ones: 3 * 0.5 s = 1.5 s, so the sequence runs
    // at 1.4 and is done at 1.7.
    seq.Loops(3);
    EXPECT_EQ(seq.Loops(), 3);
    StepSeconds(1.4); // 0.5 s a pass: still in the third
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(seq.IsPlaying());
    StepSeconds(0.3);
    EXPECT_EQ(done, 1);

    PlayingSound looping = AudioController::PlaySound("hit", StreamGroup::FX, 1, true);
    int complete = 0, stops = 0;
    looping.OnComplete([&] { ++complete; }).OnStop([&] { ++stops; });
    // Four times the clip length without a completion: a looping sound has no natural end.
    StepSeconds(1);
    EXPECT_TRUE(looping.IsPlaying());
    looping.Stop();
    // Stopping by hand raises OnStop within the call, with no step needed, and leaves OnComplete
    // alone.
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioCoreTest, StopAndAskByNameSearchWholeSequencesIgnoringCase) {
    Start();
    PlayingSound seq = AudioControllerBase::Play({"a", "b", "click"}).Start();
    PlayingSound voice = AudioController::PlaySound("click", StreamGroup::VOICE);
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("click") && !voice.IsPlaying());
    // The sequence is still on "a". This form looks at the current clip only, whereas passing true
    // below searches the queued names too.
    EXPECT_FALSE(AudioController::IsSoundPlaying("click", StreamGroup::FX));
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::FX)->IsSoundPlaying("CLICK", true));
    // Returns how many sounds were stopped. The sequence counts because "click" is queued in it,
    // and the voice group is left alone.
    EXPECT_EQ(AudioController::StopSound("Click", StreamGroup::FX), 1);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_TRUE(voice.IsPlaying());
    // Cleared so that the next check sees only what the empty name would log.
    clearLog();
    EXPECT_EQ(AudioControllerBase::StopSound(""), 0);
    EXPECT_TRUE(logLines().empty());
    // Without a group the search covers the voice group as well; the sequence is already gone,
    // hence 1.
    EXPECT_EQ(AudioControllerBase::StopSound("click"), 1);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioCoreTest, TooFewGroupsAnswerNoneAndTheCallsDoNothing) {
    // Two groups are fewer than MUSIC needs, so the lookup answers null and the calls below must
    // cope with that.
    Start(R"({"audio_groups": [{"volume_multiplier": 1}, {"volume_multiplier": 1}]})");
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::MUSIC), nullptr);
    EXPECT_TRUE(logged("Audio Groups are not initialized!"));
    AudioController::EnableMusic(false);
    AudioController::Release(StreamGroup::MUSIC);
    EXPECT_FALSE(AudioController::IsSoundPlaying("music", StreamGroup::MUSIC));
    EXPECT_EQ(AudioControllerBase::PlayMusic("music"), PlayingSound::Empty());
    // With too few groups, true gives an empty list, while false still gives the two configured
    // ones.
    EXPECT_EQ(AudioControllerBase::GetGroups(true).size(), 0u);
    EXPECT_EQ(AudioControllerBase::GetGroups(false).size(), 2u);
}

TEST_F(AudioCoreTest, SavedVolumesAndMutesApplyAtFirstUseAndAreSaved) {
    Start();
    // Written after Start but before the first audio call, which is when the saved values are
    // picked up.
    engine::PlayerPrefs::SetFloat("KWBMainVolume", 0);
    engine::PlayerPrefs::SetInt("kwbgroupmutedMUSIC", 1);
    PlayingSound m = AudioControllerBase::PlayMusic("music");
    EXPECT_TRUE(AudioControllerBase::IsMuted());
    EXPECT_TRUE(SourceOf(m)->mute());
    // A main volume of 0 counts as muted but sets no mute flag on the sources; only the music
    // source has it, from its own group's switch.
    EXPECT_FALSE(SourceOf(AudioController::PlaySound("hit"))->mute());

    AudioControllerBase::SetVolume(0.5f, true);
    AudioController::EnableMusic(true);
    EXPECT_FALSE(SourceOf(m)->mute());
    Step(2); // the coalesced save
    // Reads the stored values again, so the checks below prove that the save took place. The
    // default of -1 would reveal a missing key.
    engine::PlayerPrefs::Reload();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("KWBMainVolume", -1), 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("kwbgroupmutedMUSIC", -1), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
}

} // namespace

namespace {

// The handle is taken by value, so the coroutine keeps its own copy across the suspension.
// resumedAt is a plain pointer and must outlive the routine.
engine::Routine WaitForSound(KWB::Audio::PlayingSound sound, double* resumedAt) {
    co_await sound;
    *resumedAt = engine::Time::timeAsDouble();
}

TEST_F(AudioCoreTest, ARoutineAwaitsAHandleAndUsesItAsADelay) {
    Start();
    PlayingSound h = AudioController::PlaySound("long");
    EXPECT_NEAR(static_cast<float>(h), 1.0f, 0.02f); // seconds left
    double resumedAt = -1;
    const double t0 = engine::Time::timeAsDouble();
    KWB::CoroutineHandler::Start(WaitForSound(h, &resumedAt));
    // Just short of the 1 s clip: the value is still the initial -1, so the routine hasn't
    // resumed.
    StepSeconds(0.9);
    EXPECT_LT(resumedAt, 0);
    StepSeconds(0.3);
    EXPECT_NEAR(resumedAt - t0, 1.0, 0.06);
}

} // namespace

namespace {

TEST_F(AudioCoreTest, PitchFollowsTheTimeScaleOnlyWhereTheGroupAsksForIt) {
    Start();
    PlayingSound voice = AudioController::PlaySound("long", StreamGroup::VOICE);
    PlayingSound fx = AudioController::PlaySound("long", StreamGroup::FX);
    AudioController::GetGroup(StreamGroup::VOICE)->HandleTimeScale(true);
    engine::Time::timeScale(0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(SourceOf(voice)->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(SourceOf(fx)->pitch(), 1.f);
    AudioController::GetGroup(StreamGroup::VOICE)->HandleTimeScale(false);
    // Switching the option off restores the pitch at once, while the time scale is still 0.5.
    EXPECT_FLOAT_EQ(SourceOf(voice)->pitch(), 1.f);
    // The time scale is static state, so the test puts it back.
    engine::Time::timeScale(1);
}

TEST_F(AudioCoreTest, ASequenceThatIgnoresThePauseRunsWhileTheGameIsPaused) {
    Start();
    AudioControllerBase::EnsureCreated(); // the core follows the framework pause from its creation on
    KWB::PauseManager::SetPause(true);    // time scale 0 and the listener pause
    bool done = false;
    // 0.25 + 0.5 + 0.25 = 1.0 s, within the 1.2 s stepped below. With the time scale at 0, the
    // pause inside the sequence can't be counted in scaled time.
    AudioControllerBase::Play({"a", "||0.5", "b"}).IgnorePause(true).OnComplete([&] { done = true; }).Start();
    PlayingSound held = AudioController::PlaySound("hit");
    StepSeconds(1.2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(held.IsPlaying()); // held by the listener pause
    KWB::PauseManager::SetPause(false);
}

} // namespace
