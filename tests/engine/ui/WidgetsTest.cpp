// Widgets: best-fit text, toggle groups, scroll positions, sliders, input fields, image fill, and event
// bindings from scene data.
#include "UiTestSupport.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Every test starts with a 400 x 300 recording device, one canvas and an event system. Rectangles
// made here are anchored to the canvas centre, so an offset of (0, 0) lies at pixel (200, 150) and
// an offset of (0, 100) at (200, 250); the taps and drags below are worked out that way. Values
// set through a widget are mostly read back at once, while pointer and key input takes effect in
// the frames that the helpers or Step run.
class WidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The fixture's m_null shares ownership of the device, so a plain pointer is enough here.
        // It goes on naming this device even when a test calls useNull again.
        m_dev = &useNull(400, 300);
        m_canvas = makeCanvas();
        makeEventSystem();
    }
    Text* makeText(const std::string& s, Vector2 size) {
        RectTransform* rt =
            makeRect("Text", m_canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->text(s);
        return t;
    }
    // Searches the recorded calls from the oldest on, so a string drawn several times gives the
    // size of its first drawing. The result is -1 when the string was never drawn, which no real
    // size can equal.
    float drawnTextSize(const std::string& s) {
        for (auto& c : m_dev->calls())
            if (c.kind == NullRenderDevice::Kind::Text && c.text == s) return c.pixelSize;
        return -1;
    }
    NullRenderDevice* m_dev = nullptr;
    Canvas* m_canvas = nullptr;
};

TEST_F(WidgetsTest, BestFitShrinksTextToItsRectangle) {
    // The recording device measures 0.5 size per character and 1.2 sizes per line.
    Text* t = makeText("Hello World", {100, 50});
    // Without wrapping the text stays on one line and its width decides the fit: at size 18 the
    // line is only 21.6 high in a rectangle of 50.
    t->horizontalOverflow(HorizontalWrapMode::Overflow);
    t->fontSize(30);
    t->resizeTextMinSize(10);
    t->resizeTextMaxSize(40);
    EXPECT_EQ(t->cachedFontSize(), 30); // best fit off
    t->resizeTextForBestFit(true);
    EXPECT_EQ(t->cachedFontSize(), 18); // 11 characters * 0.5 * 18 = 99 <= 100
    // The sizes above are computed on request; a frame has to run before the device records a text
    // call with that size.
    Step();
    EXPECT_FLOAT_EQ(drawnTextSize("Hello World"), 18);
    t->text("Hello World Hello World");
    // 23 characters * 0.5 * 8 = 92 fits, 9 would give 103.5. At the minimum of 10 the line is 115
    // wide and runs over the rectangle.
    EXPECT_EQ(t->cachedFontSize(), 10); // would need 8: held at the minimum
    t->text("Hi");
    // At 40 the two characters are 40 wide and 48 high, still inside 100 x 50, so the upper limit
    // is what stops the growth.
    EXPECT_EQ(t->cachedFontSize(), 40); // room to spare: the maximum
    t->text("<b>Hi</b>");
    EXPECT_EQ(t->displayText(), "Hi");
    t->supportRichText(false);
    // The text is not assigned again, so the tags must have been kept in the source string and
    // only left out of the displayed one.
    EXPECT_EQ(t->displayText(), "<b>Hi</b>");
}

// Three toggles stand at pixels x = 100, 200 and 300, all at y = 150. Each listener logs its index
// with + or -, so the log shows both which toggles changed and in what order.
TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    GameObject* gg = GameObject::Create("Group", m_canvas->transform(), true);
    auto* group = gg->AddComponent<ToggleGroup>();
    std::vector<Toggle*> ts;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* img =
            makeImage("T" + std::to_string(i), m_canvas->transform(), {-100.f + 100.f * i, 0}, {50, 50});
        Image* check = makeImage("Check", img->transform(), {}, {20, 20});
        auto* t = img->gameObject()->AddComponent<Toggle>();
        // Only the first toggle starts on, which gives the group a valid state with exactly one on
        // before the toggles join it.
        t->SetIsOnWithoutNotify(i == 0);
        t->graphic(Ref<Graphic>(check));
        t->group(Ref<ToggleGroup>(group));
        // The index is captured by value because the loop variable is gone when the listener runs;
        // the log is shared by reference.
        t->onValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        ts.push_back(t);
    }
    Step();
    EXPECT_TRUE(ts[0]->isOn());
    ts[1]->isOn(true); // raised at once, the other turned off first
    // The order matters to listeners: when "1+" arrives, the old choice has already been reported
    // as off.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(ts[0]->isOn());
    // No frame has run since the change, so the check marks must switch their alpha at once and
    // not wait for an update.
    EXPECT_EQ(ts[0]->graphic()->canvasRendererAlpha(), 0);
    EXPECT_EQ(ts[1]->graphic()->canvasRendererAlpha(), 1);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{ts[1]}));

    // A click on the one that is on keeps it on; another click switches.
    changes.clear();
    // Pixel x = 200 is the toggle at offset 0, the one now on. The group refuses to leave itself
    // empty, and the refusal is not reported as a change.
    tap({200, 150});
    EXPECT_TRUE(ts[1]->isOn());
    EXPECT_TRUE(changes.empty());
    tap({300, 150});
    EXPECT_TRUE(ts[2]->isOn());
    EXPECT_FALSE(ts[1]->isOn());

    // With this permission the same kind of tap that was refused above turns the last toggle off
    // and leaves the group empty.
    group->allowSwitchOff(true);
    tap({300, 150});
    EXPECT_FALSE(group->AnyTogglesOn());
}

// The view is 100 high and the content 300, so there are 200 units to scroll. The normalised
// position is 1 - y / 200, where y is the content's anchored position: 1 at the top, 0 at the
// bottom.
TEST_F(WidgetsTest, ScrollRectNormalisedPositions) {
    RectTransform* view =
        makeRect("View", m_canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    view->gameObject()->AddComponent<Image>();
    // The content is anchored to the view's top edge with its pivot at its own top, so y = 0 means
    // top aligned and a growing y moves it up. The width delta of 0 makes it as wide as the view.
    RectTransform* content = makeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 300});
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    sr->content(Ref<RectTransform>(content));
    sr->horizontal(false);
    sr->movementType(MovementType::Clamped);
    // Lays out the canvas without running a frame, so the scroll range is known before it is read.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f); // top aligned
    sr->verticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f); // the bottom of the content shows
    sr->verticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 200 = 150.
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.25f, 1e-4f);

    // Dragging up by 40 pixels moves the content with the pointer; clamped at the ends.
    sr->verticalNormalizedPosition(1);
    // Without inertia the content stays where the release leaves it, so the distance can be
    // compared exactly.
    sr->inertia(false);
    drag({200, 130}, {200, 170}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 40, 1e-3f);
    // 1 - 40 / 200 = 0.8.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.8f, 1e-3f);
    // The pointer goes down by 100 from a content position of 40, which would give -60; clamping
    // holds it at 0.
    drag({200, 120}, {200, 20}, 4); // past the top: clamped
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);
    // With inertia the content goes on after the release until stopped.
    sr->inertia(true);
    drag({200, 130}, {200, 170}, 2);
    // Read after the release frame, so a larger value later can only come from the remaining
    // velocity.
    float after = content->anchoredPosition().y;
    EXPECT_GT(sr->velocity().y, 0);
    Step();
    EXPECT_GT(content->anchoredPosition().y, after);
    // Inertia stays switched on, so the three frames that follow show that the content rests
    // because its velocity is gone.
    sr->StopMovement();
    EXPECT_EQ(sr->velocity(), Vector2(0, 0));
    after = content->anchoredPosition().y;
    Step(3);
    EXPECT_EQ(content->anchoredPosition().y, after);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    Image* bg = makeImage("Slider", m_canvas->transform(), {}, {200, 20});
    // The fill is stretched over the slider without insets. The slider sets its length through
    // anchorMax.x, as a share of the value range.
    RectTransform* fill = makeRect("Fill", bg->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    auto* s = bg->gameObject()->AddComponent<Slider>();
    s->fillRect(Ref<RectTransform>(fill));
    s->minValue(0);
    s->maxValue(10);
    std::vector<float> seen;
    s->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    // Above the maximum of 10; both the stored value and the one the listener gets are the clamped
    // 10.
    s->value(25);
    EXPECT_EQ(s->value(), 10);
    // The value is 10 here, already a whole number, so switching this on reports no change.
    s->wholeNumbers(true);
    s->value(3.4f);
    EXPECT_EQ(s->value(), 3);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-5f);
    // The slider covers pixels x = 100 to 300, so 250 is (250 - 100) / 200 = 0.75 of the way, or
    // 7.5 before rounding.
    tap({100 + 150, 150});             // three quarters along
    EXPECT_NEAR(s->value(), 8, 1e-5f); // 7.5 rounded
    // One entry for each change: the press and the release of the tap together report 8 just once.
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 8}));
}

TEST_F(WidgetsTest, MaskedIntegerInputFieldEndsEdit) {
    Text* shown = makeText("", {100, 30});
    auto* f = makeImage("Pin", m_canvas->transform(), {0, 100}, {100, 30})
                  ->gameObject()
                  ->AddComponent<InputField>();
    f->textComponent(Ref<Text>(shown));
    f->contentType(InputContentType::Pin);
    f->characterLimit(4);
    std::vector<std::string> ended;
    f->onEndEdit().AddListener([&](std::string s) { ended.push_back(s); });
    // Characters that are not digits go first, leaving "12345", and the limit then cuts this to
    // "1234". Cutting first would have left "12a3" and so only "123".
    f->text("12a3-45");
    EXPECT_EQ(f->text(), "1234");
    // The mask exists only in the text component; the field itself still returns the digits.
    EXPECT_EQ(shown->text(), "****");
    f->text("");
    tap({200, 250}); // focus
    EXPECT_TRUE(f->isFocused());
    // Both keys go down in the same frame; the digit is taken and the letter is dropped without
    // spoiling it.
    Input::FeedKey(KeyCode::Alpha4, true);
    Input::FeedKey(KeyCode::A, true);
    Step();
    Input::FeedKey(KeyCode::Alpha4, false);
    Input::FeedKey(KeyCode::A, false);
    // Appended text passes the same filter as typed keys: the 2 joins the 4 and the x is dropped.
    f->AppendText("2x");
    EXPECT_EQ(f->text(), "42");
    Input::FeedKey(KeyCode::Return, true);
    Step();
    EXPECT_FALSE(f->isFocused());
    // A single entry: neither the assignments to the text nor the typing ended an edit, only the
    // Return key did.
    EXPECT_EQ(ended, (std::vector<std::string>{"42"}));
}

// The amount is held within 0 to 1 when it is set, so 1.7 reads back as 1 and -3 as 0.
TEST_F(WidgetsTest, FillAmountIsClamped) {
    Image* img = makeImage("Bar", m_canvas->transform(), {}, {100, 10});
    img->fillAmount(1.7f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->fillAmount(-3);
    EXPECT_EQ(img->fillAmount(), 0);
}

/// A receiver of bound calls.
class Receiver : public Behaviour {
public:
    // Bound to the button's click, where the number comes from the "argument" in the scene data.
    void Add(int n) { total += n; }
    // Bound to the toggle without an "argument", so it is given the new state that the event
    // itself carries.
    void Flag(bool b) { flags.push_back(b); }
    int total = 0;
    std::vector<bool> flags;
};

TEST_F(WidgetsTest, SceneDataBindsClicksAndChangesToRegisteredMethods) {
    auto assets = makeAssets({"Bind"});
    // The button lists its bindings under "calls", the toggle gives them as a plain array; both
    // forms must load. The second click binding names a method that is never registered.
    writeFile("assets/scenes/Bind.json", R"({"objects":[
      {"name":"EventSystem","components":[{"type":"EventSystem"},{"type":"StandaloneInputModule"}]},
      {"name":"Receiver","components":[{"type":"Receiver"}]},
      {"name":"Canvas","rect":{},"components":[{"type":"Canvas"},{"type":"GraphicRaycaster"}],"children":[
        {"name":"Button","rect":{"sizeDelta":[80,40]},"components":[{"type":"Image"},{"type":"Button",
          "onClick":{"calls":[{"target":{"ref":"Receiver","component":"Receiver"},"method":"Add","argument":5},
                              {"target":{"ref":"Receiver","component":"Receiver"},"method":"Missing"}]}}]},
        {"name":"Toggle","rect":{"anchoredPosition":[0,100],"sizeDelta":[40,40]},"components":[{"type":"Image"},
          {"type":"Toggle","isOn":false,
           "onValueChanged":[{"target":{"ref":"Receiver","component":"Receiver"},"method":"Flag"}]}]}]}]})");
    RestartWith(assets);
    // The type and its methods are registered after the restart and before the scene is loaded,
    // because the scene data refers to them by these names.
    TypeRegistry::Component<Receiver>("Receiver")
        .Base<Behaviour>()
        .Method("Add", &Receiver::Add)
        .Method("Flag", &Receiver::Flag);
    useNull(400, 300);
    SceneManager::LoadScene("Bind");
    Step(2);
    auto* r = GameObject::Find("Receiver")->GetComponent<Receiver>();
    tap({200, 150});
    EXPECT_EQ(r->total, 5);
    // The unknown method is reported in the log, and the valid call beside it still runs.
    EXPECT_TRUE(logged("Missing"));
    tap({200, 150});
    EXPECT_EQ(r->total, 10);
    tap({200, 250});
    EXPECT_EQ(r->flags, (std::vector<bool>{true}));

    // Runtime listeners come after the persistent calls and can be removed.
    auto* b = GameObject::Find("Canvas/Button")->GetComponent<Button>();
    int runtime = 0;
    // Kept in a variable so that the very same delegate can be handed to RemoveListener later.
    Delegate<void()> l([&] { ++runtime; });
    b->onClick().AddListener(l);
    b->onClick().Invoke();
    EXPECT_EQ(runtime, 1);
    // Invoke runs the bound call without any pointer input: 10 from the two taps plus 5.
    EXPECT_EQ(r->total, 15);
    b->onClick().RemoveListener(l);
    b->onClick().Invoke();
    EXPECT_EQ(runtime, 1);
}

} // namespace
