/*
 * Checks the modal warning panel and the simpler service message, both shown through static calls
 * and changed through setters that return the object for chaining. The panel's static side
 * remembers one current panel, while closing marks a panel as disposed at once and destroys its
 * object later. The service message instead keeps one object that is hidden and shown again. The
 * two also count their delays on different clocks, so the timing tests set the time scale to 0.
 * Some tests restart the engine to change the platform or take the templates away.
 */
#include "framework/ui/WarningPanel.h"
#include "framework/core/ServiceContainer.h"
#include "framework/ui/EndlessRotation.h"
#include "framework/ui/PointerClickHandler.h"
#include "framework/ui/ServiceMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineFixture.h"

#include <vector>

namespace {

using KWB::ServiceMessage;
using KWB::WarningPanel;

class WarningPanelTest : public engine::testing::EngineFixture {};

TEST_F(WarningPanelTest, TheNewestPanelIsCurrentAndHideClosesOnlyIt) {
    // The panels are held by references because the test asks about them after their objects may
    // be gone.
    engine::Ref<WarningPanel> first(WarningPanel::Show("one", false, false));
    engine::Ref<WarningPanel> second(WarningPanel::Show("two", true, false));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_FALSE(first->is_empty_prefab);
    EXPECT_EQ(WarningPanel::agent(), second.get());
    // Below the fade: the first child of the service canvas; above it: the last.
    const auto& kids = KWB::ServiceContainer::canvas_container()->children();
    EXPECT_EQ(kids.front(), first->transform());
    EXPECT_EQ(kids.back(), second->transform());

    // ShowWarningTryLater answers the open one and changes nothing.
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(false, false), second.get());
    EXPECT_EQ(second->warning_text->text(), "two");

    WarningPanel::Hide();
    // Disposed is set during the call and there is no current panel from then on, but the object
    // lives for between 0.4 and 0.6 s more. Code that holds a panel must therefore test disposed
    // and not just whether it exists.
    EXPECT_TRUE(second->disposed);
    EXPECT_FALSE(WarningPanel::IsShown());
    StepSeconds(0.4);
    EXPECT_TRUE(second.alive());
    StepSeconds(0.2);
    EXPECT_FALSE(second.alive());
    EXPECT_TRUE(first.alive());
    // Hiding the newest panel does not make the older one current again, so a second call finds
    // nothing to close.
    WarningPanel::Hide(); // no current panel: nothing
    EXPECT_FALSE(first->disposed);

    // With no current panel the same call makes a new one, this time with its own text.
    WarningPanel* later = WarningPanel::ShowWarningTryLater(false, false);
    EXPECT_EQ(later->warning_text->text(), "Oh, something broken. Please try again later.");
}

TEST_F(WarningPanelTest, TimedCloseRunsOnUnscaledTimeAndNegativeDelays) {
    // The first frame after the call counts as the call's own frame: 0 closes on the one after it.
    engine::Time::timeScale(0);
    // Each row gives the delay, the time to wait and whether the panel must be closed by then. A
    // delay of -5 closes on the first frame, one frame sooner than 0, while -10 leaves the panel
    // open for the whole 5 s. The 0.5 s rows close on time although the time scale is 0.
    struct Case {
        float delay;
        double after;
        bool closed;
    } cases[] = {{0, 1.0 / 64, false}, {0, 2.0 / 64, true}, {-5, 1.0 / 64, true}, {-10, 5, false},
                 {-20, 5, false},      {0.5f, 0.4, false},  {0.5f, 0.6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        SCOPED_TRACE(c.after);
        WarningPanel* p = WarningPanel::Show(false, false);
        EXPECT_FALSE(p->disposed);
        // Here -20 is the test's own mark for a panel that is never told to hide, which shows that
        // a panel does not close by itself within 5 s.
        if (c.delay != -20) p->HideMessage(c.delay);
        StepSeconds(c.after);
        EXPECT_EQ(p->disposed, c.closed);
        // Closes a panel that the row left open, and the wait gives it time to disappear before
        // the next row.
        p->HideMessage();
        StepSeconds(0.6);
    }
}

TEST_F(WarningPanelTest, SettersBindOnceAndTheImageActsAsAccept) {
    WarningPanel* p = WarningPanel::Show(false, false);
    int accepted = 0, cancelled = 0;
    std::vector<bool> toggled;
    // The second argument of OnAccept and OnCancel says whether the button also closes the panel.
    // Cancel is set twice on purpose: the second call brings no callback and asks for the close
    // again, which must not add another listener.
    p->SetTitle("Title")
        ->OnAccept([&] { ++accepted; }, false)
        ->OnCancel([&] { ++cancelled; }, true)
        ->OnCancel(nullptr, true)
        ->SetToggle(
            "Check", [&](bool v) { toggled.push_back(v); }, true)
        ->SetImage(nullptr);
    EXPECT_TRUE(p->tigle_text->gameObject()->activeSelf());
    EXPECT_EQ(p->tigle_text->text(), "Title");
    EXPECT_EQ(p->cancel_button->onClick().listenerCount(), 2u); // the callback and the close, once
    bool value = false;
    EXPECT_TRUE(p->TryGetToggleValue(value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(toggled.empty()); // the start state is not reported
    // Only a later change of the toggle reaches the callback.
    p->toggle->isOn(false);
    EXPECT_EQ(toggled, std::vector<bool>{false});
    // A click on the image runs the accept callback, and as accept was bound without closing, the
    // panel stays open.
    p->image->GetComponent<KWB::PointerClickHandler>()->Click();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(p->disposed);
    // An empty label hides the toggle.
    p->SetToggle("", nullptr, false);
    EXPECT_FALSE(p->toggle->gameObject()->activeSelf());
    p->cancel_button->onClick().Invoke();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(p->disposed);
}

TEST_F(WarningPanelTest, PleaseWaitBouncesItsIndicatorAndClosesOnTheBackground) {
    WarningPanel* p = WarningPanel::ShowPleaseWait(false, false);
    EXPECT_EQ(p->warning_text->text(), "Please wait");
    ASSERT_TRUE(p->endless_process_enabled);
    engine::Image* fill = p->process_indicator.get();
    EXPECT_NE(fill->GetComponent<KWB::EndlessRotation>(), nullptr);
    int flips = 0;
    float lastSign = fill->transform()->localScale().x;
    float lo = 1, hi = 0;
    // 256 frames of 1/64 s make 4 s.
    for (int i = 0; i < 64 * 4; ++i) {
        Step();
        lo = std::min(lo, fill->fillAmount());
        hi = std::max(hi, fill->fillAmount());
        float sign = fill->transform()->localScale().x;
        if (sign != lastSign) ++flips;
        lastSign = sign;
    }
    // With four ends met in 4 s, one pass takes about a second, so a frame moves the fill by
    // roughly 1/64 = 0.016. The limits leave room for a frame that does not land exactly on an
    // end.
    EXPECT_LT(lo, 0.02f);
    EXPECT_GT(hi, 0.98f);
    EXPECT_EQ(flips, 4); // once at each end over two full bounces
    // Setting a definite value ends the endless mode, which would otherwise overwrite the fill in
    // the next frame.
    p->SetProgress(0.3f);
    EXPECT_FALSE(p->endless_process_enabled);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);
    engine::PointerEventData e;
    p->OnPointerClick(e);
    EXPECT_TRUE(p->disposed);
}

TEST_F(WarningPanelTest, UpdateBoxOpensTheStoreOnAndroidElseCloses) {
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
        setPlatform(platform);
        RestartWith(sourceAssets());
        WarningPanel* p = WarningPanel::ShowUpdateApplication();
        EXPECT_EQ(p->tigle_text->text(), "Update is available!");
        p->accept_button->onClick().Invoke();
        // On Android accepting leaves the box open; on the other platform it closes it.
        EXPECT_EQ(p->disposed, platform != engine::RuntimePlatform::Android);
    }
}

TEST_F(WarningPanelTest, ServiceMessageAnchorsAndTimedHideOnGameTime) {
    ServiceMessage* m = ServiceMessage::Show("Loading", 0);
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(m->is_empty_prefab);
    EXPECT_EQ(m->message->text(), "Loading");
    // The pivot and both anchors take the same point, with x from 0 at the left to 1 at the right
    // and y from 0 at the bottom to 1 at the top. LowerRight is thus (1, 0).
    struct Case {
        engine::TextAnchor anchor;
        engine::Vector2 at;
    } cases[] = {
        {engine::TextAnchor::UpperLeft, {0, 1}},          {engine::TextAnchor::UpperRight, {1, 1}},
        {engine::TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {engine::TextAnchor::LowerCenter, {0.5f, 0}},
        {engine::TextAnchor::LowerRight, {1, 0}},         {engine::TextAnchor::MiddleLeft, {0, 0.5f}}};
    for (const Case& c : cases) {
        auto* rt = m->SetPosition(c.anchor)->message->rectTransform();
        EXPECT_EQ(rt->pivot(), c.at) << engine::EnumName(c.anchor);
        EXPECT_EQ(rt->anchorMin(), c.at);
        EXPECT_EQ(rt->anchorMax(), c.at);
    }
    m->SetAlligment(engine::TextAnchor::UpperRight);
    EXPECT_EQ(m->message->alignment(), engine::TextAnchor::UpperRight);

    ServiceMessage::Show("Again", 1);
    // Unlike the panel's delay, this one stops with the time scale: 2 s pass without hiding the
    // message, and 1.1 s at normal speed then use up the delay of 1.
    engine::Time::timeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(m->gameObject()->activeSelf()); // game time stands still
    engine::Time::timeScale(1);
    StepSeconds(1.1);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(ServiceMessage::Show("Third", 0), m); // one object, shown again
    EXPECT_TRUE(m->gameObject()->activeSelf());
    // A delay of 0 hides the message within the call, with no frame needed.
    ServiceMessage::Hide(0);
    EXPECT_FALSE(m->gameObject()->activeSelf());
}

TEST_F(WarningPanelTest, WithoutTemplatesEveryCallAnswersAnInertObject) {
    // The new asset folder offers just a scene, so neither template can be loaded.
    RestartWith(makeAssets({"InitScene"}));
    WarningPanel* p = WarningPanel::Show("Hi", false, true);
    ASSERT_NE(p, nullptr);
    // Callers get an object marked as empty instead of null, so they can chain the setters without
    // a check.
    EXPECT_TRUE(p->is_empty_prefab);
    EXPECT_TRUE(logged("template not found at WarningPanel"));
    bool v = true;
    // With no toggle to read, the answer is false even though a start state of true was passed in.
    EXPECT_FALSE(
        p->SetTitle("x")->SetToggle("t", nullptr, true)->SetEndlessProgress(true)->TryGetToggleValue(v));
    p->SetProgress(0.5f);
    EXPECT_TRUE(logged("Warning Panel progress"));
    engine::Ref<WarningPanel> ref(p);
    p->HideMessage();
    Step();
    // One frame is enough here, whereas a panel made from the template stays for a while after
    // closing.
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(KWB::ServiceContainer::container()->activeSelf());

    ServiceMessage* m = ServiceMessage::Show("Loading", 2);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->is_empty_prefab);
    m->SetPosition(engine::TextAnchor::LowerCenter)->SetMessage("x");
    ServiceMessage::Hide(0);
    EXPECT_TRUE(KWB::ServiceContainer::container()->activeSelf());
}

} // namespace
