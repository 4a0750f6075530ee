/*
 * Checks the UI that CanvasConstructor builds from code by reading back names, anchors, sizes,
 * colours and callbacks. The fixture makes a new canvas before each test, and the builders get
 * that canvas, or something already built under it, as their parent. No test runs a frame, so
 * layout values and callbacks have to be right as soon as a call returns.
 */
#include "framework/ui/CanvasConstructor.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace {

using KWB::CanvasConstructor;

class CanvasConstructorTest : public engine::testing::EngineFixture {
protected:
    engine::RectTransform* canvas = nullptr;
    // The base set-up comes first because the canvas is created in the engine that it prepares.
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, 5);
    }
};

TEST_F(CanvasConstructorTest, AToggleShowsItsStateAndReportsOnlyChanges) {
    std::vector<bool> calls;
    engine::Toggle* toggle = CanvasConstructor::AddToggle(
        canvas, "Sound", true, [&](CanvasConstructor::ChangeToggle*, bool v) { calls.push_back(v); });
    EXPECT_EQ(toggle->gameObject()->name(), "Toggle");
    // The toggle holds its graphic under a more general type. The cast relies on AddToggle using
    // an Image for it.
    auto* flag = static_cast<engine::Image*>(toggle->graphic().get());
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->gameObject()->name(), "Flag");
    EXPECT_EQ(flag->rectTransform()->anchorMin(), engine::Vector2(0, 0));
    // The flag fills the left half of the toggle when on, x from 0 to 0.5, and the right half when
    // off, x from 0.5 to 1.
    EXPECT_EQ(flag->rectTransform()->anchorMax(), engine::Vector2(0.5f, 1));
    // Colours are given as bytes over 255. The tolerance is far below one byte step, about 0.004,
    // so a neighbouring value would fail.
    EXPECT_NEAR(flag->color().g, 220.f / 255, 1e-4);
    // Being created in the on state is not a change, so the callback must not have run.
    EXPECT_TRUE(calls.empty());
    auto* label = toggle->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->text(), "Sound");

    toggle->isOn(false);
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(flag->rectTransform()->anchorMin(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(flag->rectTransform()->anchorMax(), engine::Vector2(1, 1));
    EXPECT_NEAR(flag->color().r, 215.f / 255, 1e-4);
    EXPECT_NEAR(flag->color().g, 160.f / 255, 1e-4);
}

TEST_F(CanvasConstructorTest, TextsFillTheirAnchorsOrKeepAHeightInTheBuiltInFont) {
    engine::Text* fill = CanvasConstructor::AddText(canvas, {0.1f, 0.2f}, {0.9f, 0.4f});
    // Both anchors lie at y = 0.5, so they span no height and the 40 comes from sizeDelta alone.
    // The width still follows the anchors.
    engine::Text* tall = CanvasConstructor::AddText(canvas, {0, 0.5f}, {1, 0.5f}, 40);
    EXPECT_EQ(fill->rectTransform()->sizeDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(fill->rectTransform()->anchorMin(), engine::Vector2(0.1f, 0.2f));
    EXPECT_EQ(fill->rectTransform()->anchorMax(), engine::Vector2(0.9f, 0.4f));
    EXPECT_EQ(tall->rectTransform()->sizeDelta(), engine::Vector2(0, 40));
    EXPECT_EQ(tall->rectTransform()->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(fill->font(), tall->font()); // loaded once
    EXPECT_EQ(fill->font(), CanvasConstructor::defaultFont());
    EXPECT_TRUE(fill->resizeTextForBestFit());
    EXPECT_EQ(fill->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(fill->color(), engine::Color::black());
}

TEST_F(CanvasConstructorTest, BuildsTheNamedObjects) {
    CanvasConstructor base("Window", canvas);
    ASSERT_TRUE(base.baseTran.alive());
    EXPECT_EQ(base.baseTran->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(base.baseTran->sizeDelta(), engine::Vector2(0, 0));

    engine::RectTransform* rt = nullptr;
    // The first four numbers are the anchors, min (0.1, 0.2) and max (0.3, 0.4). The next four are
    // position (5, 6) and size (70, 80), and the last two are the pivot. The new object comes back
    // through rt.
    CanvasConstructor::AddObject("Box", base.baseTran.get(), rt, {0.1f, 0.2f, 0.3f, 0.4f}, {5, 6, 70, 80}, 0,
                                 1);
    EXPECT_EQ(rt->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(5, 6));
    EXPECT_EQ(rt->sizeDelta(), engine::Vector2(70, 80));
    EXPECT_EQ(rt->anchorMax(), engine::Vector2(0.3f, 0.4f));

    auto* row = CanvasConstructor::AddHorizontal(base.baseTran.get());
    auto* group = row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    EXPECT_EQ(row->gameObject()->name(), "Horizontal");
    EXPECT_EQ(group->spacing(), 7);
    EXPECT_EQ(group->padding().left + group->padding().top, 6);
    EXPECT_NE(CanvasConstructor::AddVertical(row)->gameObject()->GetComponent<engine::VerticalLayoutGroup>(),
              nullptr);

    int clicks = 0;
    engine::Button* button = CanvasConstructor::AddButton(row, "Go", [&] { ++clicks; });
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button->GetComponent<engine::Image>()->color().a, 175.f / 255, 1e-4);
    EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->text(), "Go");

    engine::RectTransform* view = nullptr;
    // The scroll view comes back through the last argument and the content as the result. Children
    // of the list belong under the content, which is anchored to the top and 300 high.
    engine::RectTransform* content = CanvasConstructor::AddRectView(row, 300, view);
    auto* scroll = view->gameObject()->GetComponent<engine::ScrollRect>();
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->content().get(), content);
    // The view is its own viewport; there is no separate object between it and the content.
    EXPECT_EQ(scroll->viewport().get(), view);
    EXPECT_EQ(content->sizeDelta(), engine::Vector2(0, 300));
    EXPECT_EQ(content->anchorMin(), engine::Vector2(0, 1));

    engine::InputField* field = CanvasConstructor::AddInputField(row);
    ASSERT_TRUE(field->textComponent().alive());
    // With rich text off, tags that a user types stay visible as plain characters.
    EXPECT_FALSE(field->textComponent()->supportRichText());
    EXPECT_EQ(field->transition(), engine::SelectableTransition::None);
}

} // namespace
