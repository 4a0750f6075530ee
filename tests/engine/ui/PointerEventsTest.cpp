// The event system: order of pointer events for a drag onto a slot, clicks lost after a drag, gating by
// canvas groups, interactable and raycast targets, UI before world, and a disabled event system.
#include "UiTestSupport.h"
#include "engine/ui/EventTrigger.h"

#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Physics2DRaycaster.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace engine::testing;

namespace {

// Small recording components on world boxes and canvas images append what the event system sends
// them to one shared log, and the tests compare that log with the events they expect. The fixture
// empties the log, sets up a 200 x 100 screen with an orthographic camera, and makes the event
// system. A test then places its objects, drives the pointer in screen pixels or by an input
// script, and reads the log, a counter or the event system's own state. Where a test makes several
// gestures, it either clears the log in between or counts a running total.
std::vector<std::string> s_log;

/// Records every pointer event it gets, as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { rec("down"); }
    void OnPointerUp(PointerEventData&) override { rec("up"); }
    void OnPointerClick(PointerEventData&) override { rec("click"); }
    void OnPointerEnter(PointerEventData&) override { rec("enter"); }
    void OnPointerExit(PointerEventData&) override { rec("exit"); }

protected:
    void rec(const std::string& what) { s_log.push_back(gameObject()->name() + ":" + what); }
};

/// A piece dragged by the pointer: follows it in the world.
class DragPiece : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { rec("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        // A drag may send many of these in a row, so a run of them is logged once and the expected
        // list does not depend on the number of steps. Another event in between starts a new
        // entry.
        if (s_log.empty() || s_log.back() != gameObject()->name() + ":drag") rec("drag");
        // The camera stands at z = -10, so a depth of 10 lands on the plane z = 0 where the boxes
        // are. Screen (150, 50) becomes world (1, 0).
        Vector3 w = Camera::main()->ScreenToWorldPoint({e.position.x, e.position.y, 10});
        transform()->position({w.x, w.y, 0});
    }
    void OnEndDrag(PointerEventData&) override { rec("endDrag"); }
};

class Slot : public Recorder, public IDropHandler {
public:
    void OnDrop(PointerEventData& e) override {
        rec("drop");
        // A drop without a dragged object is stored as an empty name.
        dropped = e.pointerDrag() ? e.pointerDrag()->name() : "";
    }
    std::string dropped;
};

class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The log is a global and outlives a test, so entries of the previous one would be counted
        // here.
        s_log.clear();
        useNull(200, 100);
        // 50 pixels per world unit; world (0,0) at screen (100,50).
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        // The orthographic size is half the view's height: 2 units fill the 100 pixels, which
        // gives the 50 pixels per unit.
        cam->AddComponent<Camera>()->orthographicSize(1);
        cam->AddComponent<Physics2DRaycaster>();
        m_es = makeEventSystem();
    }
    // Makes a named box that the pointer can hit and returns its new component T. The side of 0.8
    // units is 40 pixels, so a box at (-1, 0) covers screen x 30..70 and y 30..70, and one at (1,
    // 0) covers x 130..170.
    template <class T> T* worldBox(const std::string& name, Vector2 pos) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position({pos.x, pos.y, 0});
        g->AddComponent<BoxCollider2D>()->size({0.8f, 0.8f});
        return g->AddComponent<T>();
    }
    EventSystem* m_es = nullptr;
};

// Returns a copy of the log, in the same order, less the entries that contain ":" followed by ev.
// This is a substring match: "drag" leaves ":beginDrag" in, but a shortened name such as "d" would
// take out ":down", ":drag" and ":drop" alike.
std::vector<std::string> without(const std::vector<std::string>& log, const std::string& ev) {
    std::vector<std::string> out;
    for (auto& l : log)
        if (l.find(":" + ev) == std::string::npos) out.push_back(l);
    return out;
}

TEST_F(PointerEventsTest, DragOfAWorldSpriteOntoASlotDropsBeforeEndDrag) {
    worldBox<DragPiece>("Piece", {-1, 0});
    Slot* slot = worldBox<Slot>("Slot", {1, 0});
    // From the centre of the piece to the centre of the slot, well past the drag threshold.
    drag({50, 50}, {150, 50}, 6);
    std::vector<std::string> want = {"Piece:down", "Piece:beginDrag", "Piece:drag",
                                     "Piece:up",   "Slot:drop",       "Piece:endDrag"};
    // Hover events are left out because the order under test is that of press, drag and drop. The
    // list is compared whole, so a click after the drag would fail it too.
    EXPECT_EQ(without(without(s_log, "enter"), "exit"), want);
    EXPECT_EQ(slot->dropped, "Piece");
}

TEST_F(PointerEventsTest, ScriptedObjectEventsAimWhereTheColliderOrRectIsNow) {
    Canvas* canvas = makeCanvas();
    // The knob is centred on screen (50, 50), just where the piece starts. A tap aimed at the
    // piece's old place would therefore show up as "Knob:down".
    makeImage("Knob", canvas->transform(), {-50, 0}, {20, 20})->gameObject()->AddComponent<Recorder>();
    auto* piece = worldBox<DragPiece>("Piece", {-1, 0});
    Step();
    piece->transform()->position({1, 0.4f, 0}); // moved after the script was written: screen (150, 70)
    auto script = std::make_shared<InputScript>();
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"([
        {"type": "tap", "object": "Piece"},
        {"time": 0.2, "type": "press", "object": "Canvas/Knob"},
        {"time": 0.1, "type": "release"},
        {"type": "tap", "object": "Far", "timeout": 0.5}])")));
    InputScript::Play(script);
    Step(2);
    EXPECT_EQ(without(without(s_log, "enter"), "exit").front(), "Piece:down");
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(150, 70));
    s_log.clear();
    // Far is created while the script is already playing. Its collider exists but lies beyond the
    // 200 pixel width, so the tap has to wait, and the failure message can tell where the object
    // was last.
    worldBox<Recorder>("Far", {10, 0}); // screen (600, 50): never on the screen
    StepSeconds(0.3);
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(50, 50));
    EXPECT_EQ(without(without(s_log, "enter"), "exit").front(), "Knob:down");
    // Long enough for the release and then the whole 0.5 second timeout of the last tap.
    StepSeconds(0.8);
    EXPECT_TRUE(script->failed());
    // Events are numbered from 0, so the fourth entry of the script is event 3.
    EXPECT_TRUE(logged("event 3 (tap) timed out after 0.5"));
    EXPECT_TRUE(logged("waiting for the object \"Far\" on the screen (last off the screen at (600, 50))"));
}

TEST_F(PointerEventsTest, AnEventTriggerRunsTheEntriesOfEachEventBesideTheObjectsOtherHandlers) {
    auto* piece = worldBox<DragPiece>("Piece", {-1, 0});
    auto* trigger = piece->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // BeginDrag is listed twice to show that two entries with the same id both run.
    for (auto id : {EventTriggerType::PointerDown, EventTriggerType::BeginDrag, EventTriggerType::EndDrag,
                    EventTriggerType::PointerClick, EventTriggerType::BeginDrag}) {
        EventTrigger::Entry e;
        e.eventID = id;
        // The id is captured by value because the loop variable changes with each pass; seen is
        // captured by reference so that the listeners fill the test's own list.
        e.callback.AddListener([&seen, id] { seen.push_back(EnumName(id)); });
        trigger->triggers.push_back(e);
    }
    press({50, 50});
    release({50, 50});
    // Without movement there is no drag, so the BeginDrag and EndDrag entries stay silent and the
    // click goes through.
    EXPECT_EQ(seen, (std::vector<std::string>{"PointerDown", "PointerClick"}));
    seen.clear();
    drag({50, 50}, {150, 50}, 6);
    EXPECT_EQ(seen, (std::vector<std::string>{"PointerDown", "BeginDrag", "BeginDrag", "EndDrag"}));
    // The log was not cleared between the gestures: the first added no beginDrag, the second one.
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Piece:beginDrag"), 1); // the piece's own handler too
}

TEST_F(PointerEventsTest, NoClickOnceADragHasBegun) {
    worldBox<DragPiece>("Piece", {-1, 0});
    // A move below the threshold (10 px) still clicks.
    press({50, 50});
    // 5 pixels, so the press stays a click and the piece is not moved; the second gesture can
    // start from the same place.
    moveTo({55, 50});
    release({55, 50});
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Piece:click"), 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Piece:beginDrag"), 0);
    s_log.clear();
    // Past the threshold and back over the piece: a drag, no click.
    press({50, 50});
    moveTo({70, 50});
    // The piece follows the pointer back to its start, so the release is over the pressed object.
    // What costs the click is the drag that began at 20 pixels, not the place of the release.
    moveTo({50, 50});
    release({50, 50});
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Piece:beginDrag"), 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Piece:click"), 0);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Piece:up"), 1);
}

TEST_F(PointerEventsTest, ReleaseOffThePressedObjectDoesNotClick) {
    // Plain recorders take no drag events, so here the click is lost through the release over
    // another object alone. The up event still goes to A, which was pressed, and not to B under
    // the pointer.
    worldBox<Recorder>("A", {-1, 0});
    worldBox<Recorder>("B", {1, 0});
    press({50, 50});
    release({150, 50});
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "A:click"), 0);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "A:up"), 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "B:up"), 0);
}

TEST_F(PointerEventsTest, UiIsHitBeforeTheWorldAndCanvasGroupsGateIt) {
    worldBox<Recorder>("World", {-1, 0});
    Canvas* canvas = makeCanvas();
    // Covers screen x 20..80 and y 20..80, which hides the whole box at 30..70.
    Image* panel = makeImage("Panel", canvas->transform(), {-50, 0}, {60, 60}); // over the world box
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* button = panel->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "World:click"), 0); // the panel blocks the world
    moveTo({50, 50});
    EXPECT_TRUE(m_es->IsPointerOverGameObject());

    group->interactable(false); // still blocks, no click
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "World:click"), 0);

    group->blocksRaycasts(false); // lets the pointer through to the world
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "World:click"), 1);
    // The world box has just taken the click at this point, yet the answer is false: it speaks of
    // UI objects.
    EXPECT_FALSE(m_es->IsPointerOverGameObject());

    // Blocking is switched back on so that the raycast target flag alone decides the next tap.
    group->blocksRaycasts(true);
    panel->raycastTarget(false); // not a raycast target: same as not there
    tap({50, 50});
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "World:click"), 2);

    panel->raycastTarget(true);
    // The group has been non-interactable since the second tap. It must be restored here, or it
    // would explain the missing click instead of the button's own flag.
    group->interactable(true);
    button->interactable(false);
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, HigherCanvasOrderIsHitFirst) {
    Canvas* low = makeCanvas("Low", 0);
    Canvas* high = makeCanvas("High", 10);
    makeImage("LowImage", low->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    makeImage("HighImage", high->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    // Both images cover the screen centre; the one on the canvas with order 10 takes the click and
    // the one with order 0 gets none.
    tap({100, 50});
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "HighImage:click"), 1);
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "LowImage:click"), 0);
}

TEST_F(PointerEventsTest, WorldSpaceCanvasIsHitThroughTheCamera) {
    Canvas* canvas = makeCanvas("World");
    canvas->renderMode(RenderMode::WorldSpace);
    RectTransform* root = rectOf(canvas->gameObject());
    root->sizeDelta({4, 2}); // world units: the whole view
    // At 50 pixels per unit, 4 x 2 units fill the 200 x 100 screen, with the canvas centre at
    // screen (100, 50).
    root->position({0, 0, 0});
    // A 1 x 1 unit image right of centre: screen x 125..175.
    makeImage("Card", root, {1, 0}, {1, 1})->gameObject()->AddComponent<Recorder>();
    tap({150, 50});
    tap({60, 50});
    // One count checks both taps: x = 150 falls on the card, x = 60 is on the canvas but left of
    // it.
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "Card:click"), 1);
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointer) {
    worldBox<Recorder>("A", {-1, 0});
    moveTo({50, 50});
    // Screen (100, 90) is world (0, 0.8), outside the box on both axes.
    moveTo({100, 90});
    EXPECT_EQ(s_log, (std::vector<std::string>{"A:enter", "A:exit"}));
}

TEST_F(PointerEventsTest, DisabledEventSystemSendsNothing) {
    worldBox<Recorder>("A", {-1, 0});
    m_es->enabled(false);
    EXPECT_EQ(EventSystem::current(), m_es); // still reachable to enable it again
    tap({50, 50});
    EXPECT_TRUE(s_log.empty());
    EXPECT_FALSE(m_es->IsPointerOverGameObject());
    m_es->enabled(true);
    tap({50, 50});
    // Exactly one click: the tap made while the system was disabled is not delivered later.
    EXPECT_EQ(std::count(s_log.begin(), s_log.end(), "A:click"), 1);
}

TEST_F(PointerEventsTest, SelectionFollowsPressedControls) {
    Canvas* canvas = makeCanvas();
    auto* b = makeImage("B", canvas->transform(), {0, 0}, {40, 40})->gameObject()->AddComponent<Button>();
    tap({100, 50});
    EXPECT_EQ(m_es->currentSelectedGameObject(), b->gameObject());
    // The button covers x 80..120 and y 30..70, so this press hits nothing and clears the
    // selection.
    tap({10, 10}); // nothing there
    EXPECT_EQ(m_es->currentSelectedGameObject(), nullptr);
    m_es->SetSelectedGameObject(b->gameObject());
    EXPECT_EQ(m_es->currentSelectedGameObject(), b->gameObject());
}

} // namespace
