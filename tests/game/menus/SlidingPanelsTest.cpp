// The menus' sliding panels: each one's start state and ends, a press during a slide turning it back, and
// the language panel scrolling its list to the current language when it opens.
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/Languages.h"
#include "game/menus/GoToGameScript.h"
#include "game/menus/SettingsSlider.h"
#include "game/menus/SlidingPannel.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

class SlidingPanelsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RestartWith(sourceAssets());
    }
    static engine::RectTransform* Rect(GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }
    /// A panel of type T on "Panel" (300 x 100), with its own rectangle as the slider unless T finds its own.
    template <class T> T* Make() {
        auto* go = GameObject::Create("Panel", true);
        go->SetActive(false);
        Rect(go)->sizeDelta({300, 100});
        auto* p = go->AddComponent<T>();
        p->Slider = engine::Ref<engine::RectTransform>(Rect(go));
        p->Rotator = engine::Ref<engine::Transform>(GameObject::Create("Arrow")->transform());
        if constexpr (std::is_same_v<T, SlidingPannel>) p->slide_direction = {-1, 0.5f};
        go->SetActive(true);
        Step();
        return p;
    }
    void Slide() { Step(40); } // past the 0.5 s slide
};

TEST_F(SlidingPanelsTest, EachPanelStartsInItsStateAndSlidesBetweenItsEnds) {
    struct Case {
        const char* name;
        std::function<SlidingMenu*()> make;
        bool startsOut;
        Vector3 start, other; // the slider's local position at the start and after one press
        float otherAngle;     // the arrow's z after one press
    };
    const Case cases[] = {
        {"SettingsSlider", [this] { return Make<SettingsSlider>(); }, false, {0, 0, 0}, {0, 100, 0}, 180},
        {"GoToGameScript", [this] { return Make<GoToGameScript>(); }, true, {300, 0, 0}, {0, 0, 0}, 0},
        {"SlidingPannel", [this] { return Make<SlidingPannel>(); }, false, {0, 0, 0}, {-300, 50, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlidingMenu* p = c.make();
        EXPECT_EQ(p->sliderShown, c.startsOut);
        EXPECT_EQ(p->Slider->localPosition(), c.start);
        p->ShowMenu();
        EXPECT_TRUE(p->isMoving);
        Slide();
        EXPECT_FALSE(p->isMoving);
        EXPECT_NE(p->sliderShown, c.startsOut);
        EXPECT_EQ(p->Slider->localPosition(), c.other);
        EXPECT_NEAR(p->Rotator->localEulerAngles().z, c.otherAngle, 0.01f);
        p->ShowMenu();
        Slide();
        EXPECT_EQ(p->Slider->localPosition(), c.start);
        EXPECT_NEAR(std::fmod(p->Rotator->localEulerAngles().z, 360.f), 0, 0.01f);
        engine::Object::Destroy(p->gameObject());
        Step();
    }
}

TEST_F(SlidingPanelsTest, APressDuringASlideTurnsItBackFromWhereItIs) {
    auto* p = Make<SettingsSlider>();
    p->ShowMenu();
    Step(12);
    const float mid = p->Slider->localPosition().y;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 100);
    p->ShowMenu(); // back towards 0 from `mid`
    EXPECT_TRUE(p->isMoving);
    Step();
    EXPECT_LE(p->Slider->localPosition().y, mid);
    Slide();
    EXPECT_EQ(p->Slider->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(p->isMoving);
    EXPECT_FALSE(p->sliderShown);

    // The full turn of the play panel goes through the half turn on its way.
    auto* g = Make<GoToGameScript>();
    g->ShowMenu();
    Slide();
    g->ShowMenu();
    Step(16);
    const float z = g->Rotator->localEulerAngles().z;
    EXPECT_GT(z, 10);
    EXPECT_LT(z, 350);
}

TEST_F(SlidingPanelsTest, TheLanguagePanelScrollsToTheCurrentLanguageWhenItOpens) {
    auto* root = GameObject::Create("Languages", true);
    root->SetActive(false);
    Rect(root)->sizeDelta({200, 100});
    auto* view = GameObject::Create("View", root->transform(), true);
    Rect(view)->sizeDelta({200, 100});
    auto* content = GameObject::Create("Content", view->transform(), true);
    Rect(content)->sizeDelta({200, 400});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content(engine::Ref<engine::RectTransform>(Rect(content)));
    using KWB::Languages;
    for (auto lang : {Languages::Language::Russian, Languages::Language::English,
                      Languages::Language::German}) { // German is not offered: its toggle hides itself
        auto* t = GameObject::Create(std::string(engine::EnumName(lang)), content->transform(), true);
        t->AddComponent<engine::Toggle>();
        t->AddComponent<KWB::Localization::LangToggle>()->lang = lang;
    }
    auto* p = root->AddComponent<SlidingPannel>();
    p->scroller = engine::Ref<engine::ScrollRect>(scroll);
    root->SetActive(true);
    Step();
    ASSERT_EQ(p->children.size(), 2u);
    ASSERT_EQ(Languages::GetLanguage(), Languages::Language::English);
    scroll->verticalNormalizedPosition(1);
    p->ShowMenu();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f); // 1 - (1 + 1) / 2
    p->ShowMenu();                                               // closing leaves the list where it is
    scroll->verticalNormalizedPosition(1);
    Slide();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
}

} // namespace
