/*
 * Runs the language button, toggles, keyed texts and sliding panel as live UI objects over small
 * English and Russian tables. Objects are built inactive, given their fields and then activated,
 * so their components start with complete data. A language change goes from a toggle or a direct
 * call to LocalizationManager, whose OnLanguageLoaded event refreshes the enabled controls, while
 * a disabled one catches up when it is enabled.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/InitLocalization.h"
#include "framework/localization/LangButton.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/LanguageText.h"
#include "framework/localization/LanguageTextKey.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/SlidingPanel.h"
#include "tests/support/LocalizedAssets.h"

namespace {

using KWB::LocalizationManager;
using Language = KWB::Languages::Language;
using namespace KWB::Localization;

const char* kEnglish = R"({"data":[{"key":"play_btn","text":"Play"},{"key":"hello","text":"Hello"}]})";
const char* kRussian = R"({"data":[{"key":"play_btn","text":"Играть"},{"key":"hello","text":"Привет"}]})";

// The sprite is blank, since only its name matters: the button takes the language from the file
// name, without folder and extension and ignoring case. The tests tell flags apart by pointer.
std::shared_ptr<engine::Sprite> Flag(const std::string& name) {
    auto s = engine::Sprite::Empty();
    s->name("Sprites/Flags/" + name + ".svg");
    return s;
}

class LanguageControlsTest : public kwbtest::LocalizedAssetsFixture {
protected:
    void SetUp() override {
        LocalizedAssetsFixture::SetUp();
        // Two languages are offered and the device speaks English, so each test begins in English
        // unless it boots again. German is left out on purpose for the toggle that must hide.
        Boot(R"({"locale_text_format": "JsonSingleRoot", "available_languages": ["English", "Russian"]})", {},
             engine::SystemLanguage::English,
             {{"LanguageText/Textenglish.json", kEnglish}, {"LanguageText/Textrussian.json", kRussian}});
        // Init picks the language and loads its table, so the settings and files passed to Boot
        // have to be there first.
        InitLocalization::Init();
    }

    /// An inactive UI object under `parent`, woken by the caller.
    static engine::GameObject* Make(const char* name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent, true);
        // Deactivated before components are added, so that they do not wake before the caller has
        // filled their fields.
        go->SetActive(false);
        return go;
    }

    // Returns a toggle that is still asleep and named after its language. The Toggle is added
    // before the LangToggle that works with it, and it is switched off silently so that building
    // it cannot change the language.
    static LangToggle* MakeToggle(Language lang, engine::Transform* parent = nullptr) {
        auto* go = Make(engine::EnumName(lang).c_str(), parent);
        auto* toggle = go->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        auto* lt = go->AddComponent<LangToggle>();
        lt->lang = lang;
        return lt;
    }
};

TEST_F(LanguageControlsTest, SwitchingAToggleRefreshesFlagsAndTextsThroughTheEvent) {
    auto* buttonGo = Make("LangButton");
    auto* image = buttonGo->AddComponent<engine::Image>();
    auto* button = buttonGo->AddComponent<LangButton>();
    // Klingon matches no declared language, so that flag is logged and skipped, leaving two icons
    // for three sprites.
    button->lang_array = {Flag("english"), Flag("Russian"), Flag("Klingon")};
    auto* name = Make("Name")->AddComponent<engine::Text>();
    button->language_text = engine::Ref<engine::Text>(name);

    auto* keyGo = Make("Key");
    auto* keyText = keyGo->AddComponent<engine::Text>();
    keyText->text("Authored");
    auto* key = keyGo->AddComponent<LanguageTextKey>();
    key->text_key = "hello";
    auto* missingGo = Make("Missing");
    missingGo->AddComponent<engine::Text>()->text("Authored");
    // A key missing from the table must leave the authored text alone and not show a placeholder,
    // both at start and after a switch.
    missingGo->AddComponent<LanguageTextKey>()->text_key = "no_such_key";
    auto* aliasGo = Make("Alias");
    auto* aliasText = aliasGo->AddComponent<engine::Text>();
    // No key is assigned here: with its defaults a LanguageText shows the play_btn record.
    aliasGo->AddComponent<LanguageText>();

    LangToggle* english = MakeToggle(Language::English);
    LangToggle* russian = MakeToggle(Language::Russian);
    LangToggle* german = MakeToggle(Language::German); // not offered
    int events = 0;
    // Subscribed after Init and before the controls wake, so the count covers just what the
    // controls cause.
    LocalizationManager::OnLanguageLoaded() += [&](Language) { ++events; };

    for (auto* go : {buttonGo, keyGo, missingGo, aliasGo, english->gameObject(), russian->gameObject(),
                     german->gameObject()})
        go->SetActive(true);
    Step(2);
    EXPECT_TRUE(logged("LangButton: Key are not language Klingon"));
    EXPECT_EQ(button->lang_icons.size(), 2u);
    EXPECT_EQ(image->sprite(), button->lang_array[0]);
    EXPECT_EQ(name->text(), "Language: English");
    EXPECT_EQ(keyText->text(), "Hello");
    EXPECT_EQ(missingGo->GetComponent<engine::Text>()->text(), "Authored");
    EXPECT_EQ(aliasText->text(), "Play");
    // The current language's toggle is on, without setting the language again.
    EXPECT_TRUE(english->toggle()->isOn());
    EXPECT_EQ(events, 0);
    // The unoffered language's toggle hid itself and never sets its language.
    EXPECT_FALSE(german->gameObject()->activeSelf());
    // Calls the handler directly, as the hidden toggle can no longer be clicked. The language must
    // stay as it was.
    german->OnValueChanged(true);
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);

    // Unlike SetIsOnWithoutNotify this setter notifies, and the switch runs through LangToggle and
    // LocalizationManager to the controls within the call. That is why no frame is stepped before
    // the checks.
    russian->toggle()->isOn(true);
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(image->sprite(), button->lang_array[1]);
    EXPECT_EQ(name->text(), "Язык: Русский");
    EXPECT_EQ(keyText->text(), "Привет");
    EXPECT_EQ(missingGo->GetComponent<engine::Text>()->text(), "Authored");
    EXPECT_EQ(aliasText->text(), "Играть");

    // A disabled control misses the event and catches up when enabled again.
    keyGo->SetActive(false);
    KWB::Languages::SetLanguage(Language::English);
    EXPECT_EQ(keyText->text(), "Привет");
    // OnLanguageLoaded was raised while this object was inactive, so enabling it has to read the
    // current table again, and does so at once.
    keyGo->SetActive(true);
    EXPECT_EQ(keyText->text(), "Hello");
}

TEST_F(LanguageControlsTest, LangButtonNamesAndHidesSettingsWithOneLanguage) {
    // Some languages have a label in their own words. Others get "Language: " and the enum name,
    // and None is treated the same way.
    EXPECT_EQ(LangButton::GetLangText(Language::Hindi), "भाषा हिंदी");
    EXPECT_EQ(LangButton::GetLangText(Language::Swedish), "Language: Swedish");
    EXPECT_EQ(LangButton::GetLangText(Language::None), "Language: None");

    // Boots again over the fixture's settings, now with a single language.
    Boot(R"({"available_languages": ["English"]})", {});
    InitLocalization::Init();
    auto* settings = engine::GameObject::Create("Settings", true);
    auto* go = Make("LangButton");
    auto* button = go->AddComponent<LangButton>();
    // With one language there is nothing to choose, so waking the button hides the settings object
    // it refers to.
    button->parentSettings = engine::Ref<engine::GameObject>(settings);
    go->SetActive(true);
    EXPECT_FALSE(settings->activeSelf());
    // The button was given no flags, so the lookup logs the language and returns null. Callers
    // must allow for a null sprite.
    EXPECT_EQ(button->GetLangSprite(Language::Russian), nullptr);
    EXPECT_TRUE(logged("No language icon for Russian"));
}

TEST_F(LanguageControlsTest, SpawnTogglesBuildsOneToggleOfTheTemplatePerFlag) {
    auto* row = engine::GameObject::Create("Row", true);
    // A child left from before, which SpawnToggles has to clear away.
    engine::GameObject::Create("Old", row->transform(), true);
    // The shared_ptr handed to the button below has a deleter that does nothing, so releasing it
    // leaves this object alone.
    auto* tmpl = Make("Template");
    auto* flag = engine::GameObject::Create("Flag", tmpl->transform(), true)->AddComponent<engine::Image>();
    auto* toggle = tmpl->AddComponent<engine::Toggle>();
    // The flag image is a child of the template and is reached through targetGraphic, which is
    // where each copy receives its sprite.
    toggle->targetGraphic(engine::Ref<engine::Graphic>(flag));
    tmpl->AddComponent<LangToggle>();
    auto* go = Make("LangButton");
    auto* button = go->AddComponent<LangButton>();
    button->lang_array = {Flag("Russian"), Flag("English")};
    button->toggles_parrent = engine::Ref<engine::Transform>(row->transform());
    // A live object stands in for the template; copies of it are built under the row.
    button->toggle_template = std::shared_ptr<engine::GameObject>(tmpl, [](engine::GameObject*) {});
    go->SetActive(true);
    button->SpawnToggles();
    Step();
    const auto& kids = row->transform()->children();
    // One child per flag: Old is gone after the frame and the template itself is not under the
    // row.
    ASSERT_EQ(kids.size(), 2u);
    for (auto* child : kids) {
        auto* lt = child->gameObject()->GetComponent<LangToggle>();
        ASSERT_NE(lt, nullptr);
        EXPECT_EQ(child->gameObject()->name(), engine::EnumName(lt->lang));
        // In a copy, targetGraphic must point to the copy's own image. If both copies shared the
        // template's image, they would show the same sprite and one of the two checks would fail.
        auto* image = dynamic_cast<engine::Image*>(
            child->gameObject()->GetComponent<engine::Toggle>()->targetGraphic().get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite(), button->GetLangSprite(lt->lang));
    }
}

TEST_F(LanguageControlsTest, ReopeningTheSlidingPanelMidSlideRestartsFromWhereItIs) {
    auto* root = engine::GameObject::Create("Canvas", true);
    static_cast<engine::RectTransform*>(root->transform())->sizeDelta({1000, 1000});
    auto* go = Make("Sliding", root->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // The width sets the distance: with direction {1, 0} the panel moves from x = 0 when hidden to
    // x = 400 when shown.
    rt->sizeDelta({400, 200});
    auto* view = engine::GameObject::Create("View", go->transform(), true);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Content", view->transform(), true);
    scroll->content(
        engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(content->transform())));
    MakeToggle(Language::English, content->transform())->gameObject()->SetActive(true);
    MakeToggle(Language::Russian, content->transform())->gameObject()->SetActive(true);
    auto* panel = go->AddComponent<SlidingPanel>();
    panel->slide_direction = {1, 0};
    go->SetActive(true);
    Step();
    EXPECT_FALSE(panel->sliderShown);
    // The panel finds the scroller below itself and takes the two toggles under its content as
    // children.
    EXPECT_EQ(panel->children.size(), 2u);
    EXPECT_EQ(panel->scroller.get(), scroll);

    panel->ShowMenu();
    EXPECT_TRUE(panel->isMoving);
    // A quarter of a second lands somewhere in the middle. The bounds are wide so that the test
    // does not depend on the exact curve or frame length.
    StepSeconds(0.25);
    float mid = rt->anchoredPosition().x;
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 300);
    // ShowMenu is a switch: each call reverses the target, also during a slide.
    panel->ShowMenu(); // back towards hidden from where it is
    EXPECT_FALSE(panel->sliderShown);
    Step();
    // Had the way back begun at the shown end, x would be near 400 after one frame, above `mid`.
    EXPECT_LT(rt->anchoredPosition().x, mid);
    // 0.6 s is longer than a whole slide, so the panel must have come to rest exactly at its end
    // position.
    StepSeconds(0.6);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(0, 0));
    panel->ShowMenu();
    StepSeconds(0.6);
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(400, 0));
    EXPECT_FALSE(panel->isMoving);
}

} // namespace
