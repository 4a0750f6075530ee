/*
 * Checks the services that connect game code to engine events: the persistent service container,
 * and the agents for next-frame calls, quit and pause, screen turns and key presses. A test adds a
 * handler or calls CheckAgent to bring an agent into being, then feeds an engine event by hand.
 * Where delivery or removal happens inside a frame, the result is read only after Step has run it.
 */
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/KeyListener.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/OrientationMonitor.h"
#include "framework/core/ServiceContainer.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"

namespace {

class AgentTest : public engine::testing::EngineFixture {};

TEST_F(AgentTest, ContainerIsPersistentWithEventSystemAndServiceCanvas) {
    engine::GameObject* c = KWB::ServiceContainer::gameObject();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "ServiceContainer");
    EXPECT_EQ(c->scene(), engine::SceneManager::persistentScene());
    // An ASSERT, because the next line indexes children()[0] and would read past the end if there
    // were no child.
    ASSERT_EQ(c->transform()->children().size(), 1u);
    EXPECT_EQ(c->transform()->children()[0]->gameObject()->name(), "EventSystem");
    auto* canvasRoot = KWB::ServiceContainer::canvas_container();
    ASSERT_NE(canvasRoot, nullptr);
    auto* canvas = canvasRoot->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvasRoot->gameObject()->name(), "ServiceCanvas");
    EXPECT_EQ(canvas->sortingOrder(), 32766);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(KWB::ServiceContainer::canvas_container(), canvasRoot); // made once
    // The refusal is checked after a whole frame, so a removal that was merely put off to the end
    // of the frame would be caught too.
    KWB::NextFrameCall::Destroy(c);
    Step();
    EXPECT_TRUE(logged("It is impossible to destroy a service container!"));
    EXPECT_TRUE(c->alive());
}

TEST_F(AgentTest, SecondAgentRemovesItselfAtTheEndOfTheFrame) {
    KWB::NextFrameCall::CheckAgent();
    auto* first = KWB::NextFrameCall::agent();
    ASSERT_NE(first, nullptr);
    // The rival sits on its own object, which lets the test tell removal of the component from
    // removal of the object.
    auto* second = engine::GameObject::Create("Other")->AddComponent<KWB::NextFrameCall>();
    EXPECT_EQ(KWB::NextFrameCall::agent(), first);
    // The raw pointer dangles once the component is removed, while the Ref can still be asked
    // whether its target is alive.
    engine::Ref<KWB::NextFrameCall> ref(second);
    EXPECT_TRUE(ref.alive());
    Step();
    EXPECT_FALSE(ref.alive());
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr); // its object stays
    EXPECT_EQ(KWB::NextFrameCall::agent(), first);
}

TEST_F(AgentTest, QuitWithoutHandlersStillSavesPreferences) {
    // Makes the agent without adding a quit handler, so the save must not depend on one being
    // there.
    KWB::ApplicationEventAgent::CheckAgent();
    engine::PlayerPrefs::SetInt("x", 1);
    engine::Application::DeliverQuit();
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::file()));
}

TEST_F(AgentTest, PauseReachesHandlers) {
    std::vector<bool> got;
    KWB::ApplicationEventAgent::AddOnPause([&](bool p) { got.push_back(p); });
    engine::Application::NotifyPause(true);
    Step();
    EXPECT_EQ(got, std::vector<bool>{true});
}

TEST_F(AgentTest, PortraitOnlyAutorotationMakesNoMonitor) {
    // Set before the handler is added, because that call decides from these flags whether to make
    // a monitor.
    engine::Screen::autorotateToLandscapeLeft = engine::Screen::autorotateToLandscapeRight = false;
    engine::Screen::autorotateToPortrait = true;
    int calls = 0;
    KWB::OrientationMonitor::AddOnOrientationChanged([&] { ++calls; });
    EXPECT_EQ(KWB::OrientationMonitor::agent(), nullptr);
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(AgentTest, MonitorReportsEachTurnOnce) {
    engine::Screen::autorotateToLandscapeLeft = engine::Screen::autorotateToPortrait = true;
    engine::Screen::orientation(engine::ScreenOrientation::Portrait);
    int calls = 0;
    KWB::OrientationMonitor::AddOnOrientationChanged([&] { ++calls; });
    ASSERT_NE(KWB::OrientationMonitor::agent(), nullptr);
    // One frame passes in Portrait and three after the turn. A count of 1 shows that neither the
    // starting orientation nor the later frames are reported.
    Step();
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeRight);
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(KWB::OrientationMonitor::IsLandscape());
}

TEST_F(AgentTest, EscapeReachesEveryHandlerOnceAndRemovedKeysAreIgnored) {
    std::vector<std::string> got;
    KWB::KeyListener::AddOnKeyPressed([&](engine::KeyCode k) { got.push_back("a" + engine::EnumName(k)); });
    // F12 only joins the watched keys and does not filter this handler, which therefore gets
    // Escape as well, after the one added first.
    KWB::KeyListener::AddKey(engine::KeyCode::F12,
                             [&](engine::KeyCode k) { got.push_back("b" + engine::EnumName(k)); });
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"aEscape", "bEscape"}));
    // Released first so that the next feed is a fresh press; with the key still held, silence
    // would prove nothing about RemoveKey.
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    KWB::KeyListener::RemoveKey(engine::KeyCode::Escape);
    got.clear();
    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_TRUE(got.empty());
}

} // namespace
