/*
 * Checks the feedback a player gets from buttons and settings: vibration, the click sound and the
 * toggles that control them. A fake Java class stands in for the Android plugin and counts the
 * calls that reach it, so a test can tell a choice that is merely stored from a vibration that was
 * requested. Start may run several times in one test, to switch platform or to act as a later run
 * of the game. Preferences are written after Start and before the first query, so that the query
 * sees them.
 */
#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStream.h"
#include "framework/audio/AudioToggle.h"
#include "framework/audio/ButtonClickSound.h"
#include "framework/audio/Vibration.h"
#include "framework/core/PauseManager.h"
#include "framework/localization/InitLocalization.h"
#include "tests/support/LocalizedAssets.h"

#include <memory>

namespace {

using engine::android::FakeJavaClass;
using engine::android::JavaBridge;
using KWB::Vibration;
using KWB::Audio::AudioToggle;

class FeedbackTest : public kwbtest::LocalizedAssetsFixture {
protected:
    // Returns the fake plugin class, or null when plugin is false. In that case nothing is
    // registered and the result must not be dereferenced.
    std::shared_ptr<FakeJavaClass> Start(engine::RuntimePlatform platform, bool plugin = true) {
        setPlatform(platform);
        Boot(R"({"audio_controller_debug": true})", {{"Sounds/NonLanguage/Button - Click", 0.07}});
        KWB::Localization::InitLocalization::Init();
        if (!plugin) return nullptr;
        auto cls = std::make_shared<FakeJavaClass>(Vibration::plugin_class);
        // Prepares an empty answer for the static method, so the call can go through and be
        // counted.
        cls->ReturnsStatic("Vibrate", {});
        JavaBridge::RegisterClass(cls);
        return cls;
    }
};

TEST_F(FeedbackTest, VibrationFollowsPlatformChoiceAndPlugin) {
    // enabled and calls are separate because IsEnabled reports the player's choice, not the
    // platform: on LinuxPlayer it is true, yet no call reaches the plugin.
    struct Case {
        engine::RuntimePlatform platform;
        int saved; // -1: none
        bool plugin;
        bool enabled;
        int calls;
    } cases[] = {
        {engine::RuntimePlatform::Android, -1, true, true, 1},
        {engine::RuntimePlatform::Android, 0, true, false, 0},
        {engine::RuntimePlatform::Android, 1, true, true, 1},
        {engine::RuntimePlatform::LinuxPlayer, -1, true, true, 0},
        {engine::RuntimePlatform::IPhonePlayer, -1, true, true, 0},
    };
    for (const Case& c : cases) {
        // Puts platform and saved value into one number, so a failure shows which case it came
        // from.
        SCOPED_TRACE(static_cast<int>(c.platform) * 10 + c.saved);
        auto cls = Start(c.platform, c.plugin);
        // Removes what an earlier case saved; otherwise the -1 cases would not test the default.
        engine::PlayerPrefs::DeleteAll();
        if (c.saved >= 0) engine::PlayerPrefs::SetInt("vibroEnabled", c.saved);
        EXPECT_EQ(Vibration::IsEnabled(), c.enabled);
        Vibration::Vibrate(20);
        EXPECT_EQ(cls->CallCount("Vibrate"), c.calls);
        // The arguments are read only when a call is expected, since front() on an empty list is
        // undefined.
        if (c.calls) {
            EXPECT_EQ(cls->calls().front().args.front().as<std::int64_t>(), 20);
        }
    }
}

TEST_F(FeedbackTest, SwitchingOffIsSavedAndAMissingPluginTurnsVibrationOffForTheRun) {
    auto cls = Start(engine::RuntimePlatform::Android);
    bool raised = false;
    // The event carries the new state, so the flag turns true only when the listener is told
    // false.
    Vibration::OnVibroEnabled() += [&](bool v) { raised = !v; };
    Vibration::SetEnabled(false, true);
    EXPECT_TRUE(raised);
    Vibration::Vibrate(50);
    EXPECT_EQ(cls->CallCount("Vibrate"), 0);
    Step(2);
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibroEnabled", -1), 0);

    Start(engine::RuntimePlatform::Android, false);
    // Drops the 0 saved above. With vibration still switched off, the missing plugin might never
    // be looked up.
    engine::PlayerPrefs::DeleteAll();
    Vibration::Vibrate(20);
    Vibration::Vibrate(20);
    // Two requests but one message: the failed lookup is remembered and not repeated.
    EXPECT_EQ(countLogged("Vibration: com.dovevuzedu.nativevibration.Vibration class not found!"), 1);
    Vibration::SetEnabled(true);
    // Switching on again doesn't bring vibration back once the plugin was found missing.
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(Vibration::valid_state(), -5);
}

TEST_F(FeedbackTest, AClickPlaysTheClickSoundThroughAPauseAndVibrates) {
    auto cls = Start(engine::RuntimePlatform::Android);
    // Paused before the click, so the sound has to start and finish under the pause.
    KWB::PauseManager::SetPause(true);
    auto* go = engine::GameObject::Create("Button", true);
    auto* click = go->AddComponent<KWB::ButtonClickSound>();
    engine::PointerEventData e;
    click->OnPointerClick(e);
    // The click handler returns nothing, so the sound is found through its group by clip name.
    auto playing = KWB::AudioController::GetGroup(KWB::StreamGroup::FX)->GetPlaying("Button - Click");
    ASSERT_TRUE(playing.IsPlaying());
    EXPECT_TRUE(playing.stream()->src->ignoreListenerPause());
    EXPECT_EQ(cls->CallCount("Vibrate"), 1);
    // Longer than the 0.07 s clip. The completion message proves that the sound really advanced
    // during the pause.
    StepSeconds(0.2); // heard through the listener pause
    EXPECT_TRUE(logged("[Button - Click] Completed"));
    KWB::PauseManager::SetPause(false);
}

TEST_F(FeedbackTest, TogglesShowAndSaveTheChoiceOrHideThemselves) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    // The object stays inactive until the Toggle exists and ToggleType is set, so activation finds
    // both in place.
    auto make = [](AudioToggle::Toggles kind) {
        auto* go = engine::GameObject::Create("Toggle", true);
        go->SetActive(false);
        go->AddComponent<engine::Toggle>();
        auto* t = go->AddComponent<AudioToggle>();
        t->ToggleType = kind;
        go->SetActive(true);
        return t;
    };
    EXPECT_FALSE(make(AudioToggle::Toggles::Vibro)->gameObject()->activeSelf()); // not Android
    EXPECT_FALSE(make(AudioToggle::Toggles::Music)->gameObject()->activeSelf());
    AudioToggle* sounds = make(AudioToggle::Toggles::Sounds);
    // The toggle is reversed: off means sounds are heard, and turning it on mutes them.
    EXPECT_FALSE(sounds->toggle()->isOn());
    sounds->toggle()->isOn(true);
    EXPECT_TRUE(KWB::Audio::AudioControllerBase::IsMuted());
    Step(2);
    engine::PlayerPrefs::Reload();
    // Muting is stored as a main volume of 0, not as a flag of its own.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("KWBMainVolume", -1), 0.f);
    // Preferences are deliberately not cleared here, since the new toggle must pick up the saved
    // mute.
    Start(engine::RuntimePlatform::LinuxPlayer); // a later run shows the saved choice
    EXPECT_TRUE(make(AudioToggle::Toggles::Sounds)->toggle()->isOn());

    Start(engine::RuntimePlatform::Android);
    // Must be set before the toggle is made, because the toggle shows the choice it finds then.
    engine::PlayerPrefs::SetInt("vibroEnabled", 0);
    AudioToggle* vibro = make(AudioToggle::Toggles::Vibro);
    EXPECT_TRUE(vibro->gameObject()->activeSelf());
    EXPECT_TRUE(vibro->toggle()->isOn()); // on while vibration is off
    vibro->toggle()->isOn(false);
    EXPECT_TRUE(Vibration::IsEnabled());
}

} // namespace
