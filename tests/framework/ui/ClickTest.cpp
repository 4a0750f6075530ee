/*
 * Checks how clicks and toggles reach the framework's UI components, by calling their handlers
 * directly instead of sending real input. Components that read their fields or neighbours on
 * waking are added to an inactive object, which is switched on once it is complete.
 */
#include "framework/core/PauseManager.h"
#include "framework/ui/PauseButton.h"
#include "framework/ui/PointerClickHandler.h"
#include "framework/ui/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <vector>

namespace {

class ClickTest : public engine::testing::EngineFixture {};

// Records the values passed to the overridden hook.
struct Switch : KWB::ToggleButton {
    std::vector<bool> values;
    void OnValueChanged(bool v) override { values.push_back(v); }
};

TEST_F(ClickTest, ClickOnNonInteractableButtonIsIgnored) {
    auto* go = engine::GameObject::Create("Btn", true);
    auto* button = go->AddComponent<engine::Button>();
    auto* handler = go->AddComponent<KWB::PointerClickHandler>();
    std::vector<int> order;
    handler->OnClick([&](engine::PointerEventData*) { order.push_back(1); })
        ->OnClick([&](engine::PointerEventData*) { order.push_back(2); });
    engine::PointerEventData e;
    handler->OnPointerClick(e);
    button->interactable(false);
    handler->OnPointerClick(e);
    // One pass through both listeners, in the order they were added: the second click came after
    // the button was locked and added nothing.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Without a selectable every click goes through.
    auto* plain = engine::GameObject::Create("Plain", true)->AddComponent<KWB::PointerClickHandler>();
    int n = 0;
    plain->OnClick([&](engine::PointerEventData*) { ++n; });
    plain->OnPointerClick(e);
    EXPECT_EQ(n, 1);
}

TEST_F(ClickTest, PauseButtonCentresPivotWithoutMovingAndPausesOnClick) {
    auto* parent = engine::GameObject::Create("Panel", true);
    static_cast<engine::RectTransform*>(parent->transform())->sizeDelta({800, 600});
    auto* go = engine::GameObject::Create("Pause", parent->transform(), true);
    go->SetActive(false);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->pivot({0, 0});
    rt->sizeDelta({200, 100});
    // Moving the pivot of a 200 by 100 rect from its corner to its centre shifts the pivot point
    // by (100, 50). The position must change by as much for the corners to stay put.
    rt->anchoredPosition({10, 20});
    std::array<engine::Vector3, 4> before{}, after{};
    rt->UpdateLocalPosition();
    rt->GetWorldCorners(before);
    auto* button = go->AddComponent<engine::Button>();
    auto* pause = go->AddComponent<KWB::PauseButton>();
    // Set while the object is still off, so the value is there before the component wakes.
    pause->pause = true;
    go->SetActive(true);
    EXPECT_EQ(rt->pivot(), engine::Vector2(0.5f, 0.5f));
    rt->UpdateLocalPosition();
    rt->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(before[i], after[i]) << i;
    button->onClick().Invoke();
    EXPECT_TRUE(KWB::PauseManager::IsPaused());
    EXPECT_TRUE(KWB::PauseManager::game_paused());
}

TEST_F(ClickTest, SetToggleCallsOnValueChanged) {
    auto* go = engine::GameObject::Create("Toggle", true);
    go->SetActive(false);
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Starts from a known off state without a report, so SetToggle(true) is a real change and
    // gives the one recorded value.
    toggle->SetIsOnWithoutNotify(false);
    auto* sw = go->AddComponent<Switch>();
    go->SetActive(true);
    sw->SetToggle(true);
    EXPECT_EQ(sw->values, (std::vector<bool>{true}));
}

} // namespace
