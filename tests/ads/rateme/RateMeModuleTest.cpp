#include "ads/rateme/RateMeModule.h"

#include "ads/rateme/PanelScript.h"
#include "ads/rateme/RataMeBaseOffer.h"
#include "ads/rateme/RateButtonScript.h"
#include "ads/rateme/StarScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Languages.h"

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using KWB::Languages;
using RateMePlugin::RateMeModule;
using Language = Languages::Language;

// The game's kind of offer: the rate-me scene after leaving "Fight".
struct FightOffer : RateMePlugin::RataMeBaseOffer {
    std::optional<std::string> OfferScene() override { return "RateMeScene"; }
    std::optional<std::vector<std::string>> ScenesList() override {
        return std::vector<std::string>{"Fight"};
    }
};

class RateMeModuleTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> opened;

    void SetUp() override {
        EngineFixture::SetUp();
        Start(engine::RuntimePlatform::Android);
    }
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        EngineFixture::TearDown();
    }
    void Start(engine::RuntimePlatform platform, const std::filesystem::path& assets = {}) {
        setPlatform(platform);
        RestartWith(assets.empty() ? sourceAssets() : assets);
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
};

TEST_F(RateMeModuleTest, AnswerLimitsHoldAcrossARestart) {
    struct Case {
        const char* name;
        std::vector<bool> stars; // one answer per entry: a star (positive or not) then the rate button
        int closings;
    };
    const Case cases[] = {
        {"one positive", {true}, 0}, {"two negative", {false, false}, 0}, {"three closed", {}, 3}};
    for (const Case& c : cases) {
        Start(engine::RuntimePlatform::Android);
        PlayerPrefs::DeleteAll();
        EXPECT_TRUE(RateMeModule::IsValidEvaluation()) << c.name;
        for (bool positive : c.stars) {
            RateMeModule::OnStarClicked(positive, 0);
            RateMeModule::OnRateClicked();
        }
        for (int i = 0; i < c.closings; ++i) {
            RateMeModule::OnClosed();
            if (i + 1 < c.closings) {
                EXPECT_TRUE(RateMeModule::IsValidEvaluation()) << c.name;
            }
        }
        Step(); // the coalesced save
        Start(engine::RuntimePlatform::Android);
        EXPECT_FALSE(RateMeModule::IsValidEvaluation()) << c.name;
        FightOffer offer;
        EXPECT_FALSE(offer.CanBeShown("Fight")) << c.name;
    }
}

TEST_F(RateMeModuleTest, OfferedOnlyOnlineAndRegisteredOnlyOnAndroidOrInTheEditor) {
    FightOffer offer;
    EXPECT_EQ(offer.priority(), 50);
    EXPECT_FALSE(offer.IsEmpty());
    EXPECT_TRUE(offer.CanBeShown("Fight"));
    EXPECT_FALSE(offer.CanBeShown("Intro"));
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(offer.CanBeShown("Fight"));
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, true));

    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::IPhonePlayer}) {
        Start(platform);
        EXPECT_TRUE(FightOffer().IsEmpty());
        EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, true));
    }
    setEditor(true);
    Start(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(FightOffer().IsEmpty());
}

TEST_F(RateMeModuleTest, APositiveStarRatesOnceAfterASecondEvenWithARatePressMeanwhile) {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true));
    int closes = 0;
    RateMeModule::OnCloseDialogue() += [&](bool positive) {
        EXPECT_TRUE(positive);
        ++closes;
    };
    RateMeModule::OnStarClicked(true, 0);
    StepSeconds(0.9);
    EXPECT_EQ(PlayerPrefs::GetInt("RateMeModule:positive"), 0);
    StepSeconds(0.3);
    EXPECT_EQ(PlayerPrefs::GetInt("RateMeModule:positive"), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("utm_source%3DOpenSelf"), std::string::npos) << opened[0];
    EXPECT_TRUE(logged("RateMeDialogue: open URL="));
    EXPECT_FALSE(RateMeModule::IsVisible());
    EXPECT_EQ(closes, 1);

    // A rate press within the second is the one answer; the pending rating is dropped.
    opened.clear();
    Start(engine::RuntimePlatform::Android);
    PlayerPrefs::DeleteAll();
    RateMeModule::ShowDialogue(true, true, true);
    RateMeModule::OnStarClicked(true, 0);
    StepSeconds(0.5);
    RateMeModule::OnRateClicked();
    StepSeconds(2);
    EXPECT_EQ(PlayerPrefs::GetInt("RateMeModule:positive"), 1);
    EXPECT_EQ(opened.size(), 1u);

    // A negative star changes nothing until the rate button counts it.
    opened.clear();
    Start(engine::RuntimePlatform::Android);
    PlayerPrefs::DeleteAll();
    RateMeModule::OnStarClicked(false, 0);
    StepSeconds(2);
    EXPECT_EQ(PlayerPrefs::GetInt("RateMeModule:negative"), 0);
    RateMeModule::OnRateClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("RateMeModule:negative"), 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateMeModuleTest, TheModulesOwnIntervalFollowsAShow) {
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false)); // not before the first moment of game time
    Step();
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false)); // the template over the scene
    EXPECT_EQ(RateMeModule::is_shown(), RateMePlugin::DialogState::ShowTemplate);
    EXPECT_TRUE(RateMeModule::ShowDialogue(false, false, false));
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false)); // within 60 s
    StepSeconds(61);
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, false));
}

TEST_F(RateMeModuleTest, LanguageFallbacks) {
    struct Case {
        const char* text;
        Language current;
        Language lang;
        const char* shown;
    };
    const Case cases[] = {
        {"English:en\nRussian:ru\nUkrainian:uk", Language::Ukrainian, Language::Ukrainian, "uk"},
        {"English:en\r\nRussian:ru", Language::Ukrainian, Language::Russian, "ru"},
        {"English:en\rRussian:ru", Language::Belarusian, Language::Russian, "ru"},
        {"English:en", Language::Ukrainian, Language::English, "en"},
        {"English:en\nRussian:ru", Language::German, Language::English, "en"},
        {"English:first\nEnglish: a: b \nKlingon:x\n:nothing\nplain", Language::English, Language::English,
         " a: b "},
    };
    for (const Case& c : cases) {
        makeAssets({"Probe"});
        writeFile("assets/Resources/RateMeModuleRes/RateMeText.txt", c.text);
        Start(engine::RuntimePlatform::Android, tempDir() / "assets");
        PlayerPrefs::SetInt("CurrentLanguage", static_cast<int>(c.current));
        EXPECT_EQ(RateMeModule::GetLang(), c.lang) << c.text;
        EXPECT_EQ(RateMeModule::GetLocalisedText(), c.shown) << c.text;
    }
}

TEST_F(RateMeModuleTest, VoiceLinesFallBackToRussianThenEnglish) {
    const std::pair<Language, const char*> cases[] = {
        {Language::Russian, "rateme_Russian"},
        {Language::Belarusian, "rateme_Russian"},
        {Language::French, "rateme_English"},
    };
    for (auto [lang, clip] : cases) {
        PlayerPrefs::SetInt("CurrentLanguage", static_cast<int>(lang));
        ASSERT_TRUE(RateMeModule::GetLocalisedAudio());
        EXPECT_EQ(RateMeModule::GetLocalisedAudio()->name(), clip);
    }
    EXPECT_EQ(RateMeModule::localised_data().at(Language::English).ToString(),
              "[audio = rateme_English], [txt = Do you like the game? Tap the stars and rate it!]");
}

TEST_F(RateMeModuleTest, AMissingTemplateLogsAndShowsNothing) {
    makeAssets({"Probe"});
    Start(engine::RuntimePlatform::Android, tempDir() / "assets");
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    EXPECT_TRUE(logged("no canvas template"));
    EXPECT_EQ(engine::GameObject::Find("RateMeCanvas(Clone)"), nullptr);

    // With the game's template the copy is made once, outlives scene changes and hides with the dialog.
    Start(engine::RuntimePlatform::Android);
    RateMeModule::ShowDialogue(true, true, false);
    engine::GameObject* panel = engine::GameObject::Find("RateMeCanvas(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->scene(), engine::SceneManager::persistentScene());
    RateMeModule::ShowDialogue(false, false, false);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace

namespace {

TEST_F(RateMeModuleTest, TheTemplatesStarsLightUpToTheTappedOneAndEnableTheRateButton) {
    RateMeModule::ShowDialogue(true, true, false);
    engine::GameObject* panel = engine::GameObject::Find("RateMeCanvas(Clone)");
    ASSERT_NE(panel, nullptr);
    auto stars = panel->GetComponentsInChildren<RateMePlugin::StarScript>();
    ASSERT_EQ(stars.size(), 5u);
    auto* rate = panel->GetComponentInChildren<RateMePlugin::RateButtonScript>();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->btn->interactable());
    EXPECT_EQ(panel->GetComponentInChildren<engine::Text>()->text(), RateMeModule::GetLocalisedText());
    engine::PointerEventData e;
    stars[3]->OnPointerDown(e);
    for (std::size_t i = 0; i < stars.size(); ++i)
        EXPECT_EQ(stars[i]->img->color().a, i <= 3 ? 1.f : RateMePlugin::PanelScript::target_alpha) << i;
    EXPECT_TRUE(rate->btn->interactable());
    EXPECT_TRUE(RateMeModule::positive()); // the last two stars are the positive ones
    stars[2]->OnPointerDown(e);
    EXPECT_FALSE(RateMeModule::positive());
    rate->OnClick();
    EXPECT_EQ(PlayerPrefs::GetInt("RateMeModule:negative"), 1);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
