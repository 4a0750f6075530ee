/*
 * Checks which language is chosen at start, how it is switched later and how sounds are found by
 * name. Boot supplies settings, clips and the device language; Init then chooses the language,
 * stores its number under CurrentLanguage and makes the sounds available. Clips are given
 * different lengths, so the length of a returned clip tells which one was found.
 */
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/NextFrameCall.h"
#include "framework/localization/InitLocalization.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/LocalizedAssets.h"

#include <vector>

namespace {

using KWB::Languages;
using KWB::LocalizationManager;
using Language = KWB::Languages::Language;
using engine::SystemLanguage;

class LocalizationTest : public kwbtest::LocalizedAssetsFixture {
protected:
    void Init() { KWB::Localization::InitLocalization::Init(); }
};

TEST_F(LocalizationTest, StartPicksSavedDeviceRelatedOrMainLanguage) {
    // The order of choice is the saved number, the device language, a language related to it, then
    // the main one. Saved 999 with a Japanese device falls through to English, stored as 10, while
    // saved 3 gives Belarusian although a Belarusian device alone would lead to Russian.
    struct Case {
        int saved; // 0: nothing saved
        SystemLanguage device;
        Language loaded;
        int savedAfter;
    } cases[] = {
        {0, SystemLanguage::Ukrainian, Language::Russian, 30},  // related language
        {0, SystemLanguage::Belarusian, Language::Russian, 30}, // related language
        {0, SystemLanguage::Japanese, Language::English, 10},   // main language
        {0, SystemLanguage::Russian, Language::Russian, 30},
        {999, SystemLanguage::Japanese, Language::English, 10}, // undeclared number: no choice
        {3, SystemLanguage::English, Language::Belarusian, 3},  // a saved choice wins unchecked
        {0, SystemLanguage::Unknown, Language::English, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        SCOPED_TRACE(engine::EnumName(c.loaded));
        Boot("{}", {}, c.device);
        // Cleared after Boot and before Init, so the language stored by the previous row cannot
        // count as a saved choice.
        engine::PlayerPrefs::DeleteAll();
        if (c.saved) engine::PlayerPrefs::SetInt("CurrentLanguage", c.saved);
        Init();
        EXPECT_EQ(LocalizationManager::GetLanguage(), c.loaded);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLanguage"), c.savedAfter);
        // Checked without stepping a frame: the value can already be read, while the save is still
        // waiting in NextFrameCall.
        EXPECT_GT(KWB::NextFrameCall::pendingCount(), 0u); // the coalesced save is asked for
    }
}

TEST_F(LocalizationTest, SetLanguageSwitchesOnlyToAnotherAvailableLanguage) {
    Boot("{}", {{"Sounds/MultiLanguage/Russian/hello", 0.1}, {"Sounds/MultiLanguage/English/hello", 0.2}});
    Init();
    std::vector<Language> events;
    LocalizationManager::OnLanguageLoaded() += [&](Language l) { events.push_back(l); };
    Languages::SetLanguage(Language::English); // already loaded: nothing
    EXPECT_TRUE(events.empty());
    // 0.2 s is the English clip and 0.1 s the Russian one of the same name.
    EXPECT_NEAR(LocalizationManager::GetSound("hello")->length(), 0.2f, 1e-3);

    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(events, std::vector<Language>{Language::Russian});
    EXPECT_NEAR(LocalizationManager::GetSound("HELLO")->length(), 0.1f, 1e-3);
    EXPECT_EQ(Languages::GetNextLanguage(), Language::English);

    // An unavailable language is logged and refused, leaving the loaded one in place.
    Languages::SetLanguage(Language::Italian);
    EXPECT_TRUE(logged("LocalizationManager: Language are not available for project Italian"));
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
    Languages::SetLanguageByName("english"); // names match exactly
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
    Languages::SetLanguageByName("English");
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
}

TEST_F(LocalizationTest, SoundsByNameIgnoringCaseLanguageFirst) {
    Boot("{}",
         {{"Sounds/NonLanguage/Boom", 0.3},
          {"Sounds/NonLanguage/hello", 0.4},
          {"Sounds/MultiLanguage/Russian/hello", 0.1},
          {"Sounds/MultiLanguage/Russian/Only Russian", 0.1}},
         SystemLanguage::English);
    // Before Init a lookup returns null and logs that it came too early, even for a clip that
    // exists.
    EXPECT_EQ(LocalizationManager::GetSound("boom"), nullptr);
    EXPECT_TRUE(logged("You try to get the AudioClip [boom] early."));
    Init();
    ASSERT_NE(LocalizationManager::GetSound("bOOm"), nullptr);
    // English has no clip of this name, so the language-independent one of 0.4 s answers.
    EXPECT_NEAR(LocalizationManager::GetSound("hello")->length(), 0.4f, 1e-3);
    EXPECT_EQ(LocalizationManager::GetSound("only russian"), nullptr);
    EXPECT_TRUE(logged("LocalizationManager: Sound [only russian] not found!"));

    Languages::SetLanguage(Language::Russian);
    // Now the Russian clip of 0.1 s comes before the shared one of 0.4 s.
    EXPECT_NEAR(LocalizationManager::GetSound("Hello")->length(), 0.1f, 1e-3);
    EXPECT_NE(LocalizationManager::GetSound("Only Russian"), nullptr);

    LocalizationManager::AddSound(nullptr, true);
    EXPECT_TRUE(logged("LocalizationManager: You try to add the NULL AudioClip"));
    // Adding a name twice is reported under the clip's own spelling, Boom, not the spelling used
    // to look it up.
    LocalizationManager::AddSound(LocalizationManager::GetSound("boom"), false); // same name again
    EXPECT_TRUE(logged("LocalizationManager: Can't add sound [Boom]"));
}

TEST_F(LocalizationTest, WithoutLanguageIndependentClipsAMissingNameIsQuiet) {
    Boot("{}", {{"Sounds/MultiLanguage/English/hello", 0.1}});
    Init();
    // Emptied so that messages from Init cannot affect the check below.
    clearLog();
    EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
    // The previous test logs a missing name. Here there are no language-independent clips, and the
    // lookup returns null without a message.
    EXPECT_FALSE(logged("not found"));
}

} // namespace
