// The canvas passes walk lists kept per root canvas: after each kind of change to the tree (a graphic or
// object joining or leaving, a move in the hierarchy, a nested canvas) the next frame draws and hits what the
// tree holds then.
#include "UiTestSupport.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

#include <functional>

using namespace engine;
using namespace engine::testing;

namespace {

class CanvasListsTest : public UiFixture {
protected:
    /// The name of the topmost UI object under a screen point, or "" (the pass the event system runs).
    std::string topAt(Canvas* canvas, Vector2 p) {
        std::vector<RaycastResult> hits;
        UiSystem::RaycastCanvas(canvas, p, 0, nullptr, hits);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }
};

TEST_F(CanvasListsTest, PassesFollowEveryChangeOfTheTree) {
    useNull(400, 300);
    Canvas* canvas = makeCanvas();
    Transform* root = canvas->transform();
    // Screen centre (200, 150). Back and Front overlap there; Panel masks Clipped to its own rectangle.
    Image* back = makeImage("Back", root, {0, 0}, {100, 100});
    Image* front = makeImage("Front", root, {0, 0}, {50, 50});
    GameObject* frontObject = front->gameObject();
    Image* panel = makeImage("Panel", root, {-150, 0}, {40, 40});
    panel->gameObject()->AddComponent<Mask>();
    Image* clipped = makeImage("Clipped", panel->transform(), {0, 60}, {20, 20}); // outside the mask
    // A plain transform holding a graphic: nothing but the graphic tells the lists when it goes.
    GameObject* plain = GameObject::Create("Plain", root);
    plain->transform()->localPosition({150, 0, 0}); // the canvas origin is the screen centre
    Image* loose = makeImage("Loose", plain->transform(), {0, 0}, {20, 20});
    loose->transform()->localPosition({0, 0, 0});
    Image* late = nullptr;
    const Vector2 centre{200, 150}, aboveMask{50, 210}, right{350, 150};

    struct Expect {
        int drawn;
        std::string atCentre, aboveMask, right;
    };
    const std::vector<std::tuple<const char*, std::function<void()>, Expect>> cases = {
        {"first frame", [] {}, {5, "Front", "", "Loose"}},
        {"an image joins on top",
         [&] {
             late = makeImage("Late", root, {0, 0}, {30, 30});
         },
         {6, "Late", "", "Loose"}},
        {"it goes to the back", [&] { late->transform()->SetSiblingIndex(0); }, {6, "Front", "", "Loose"}},
        {"the front image is disabled", [&] { front->enabled(false); }, {5, "Back", "", "Loose"}},
        {"the disabled image is destroyed", [&] { Object::Destroy(front); }, {5, "Back", "", "Loose"}},
        {"the front image's object is destroyed",
         [&] { Object::Destroy(frontObject); },
         {5, "Back", "", "Loose"}},
        {"the clipped image leaves the mask",
         [&] { clipped->transform()->SetParent(root, true); },
         {5, "Back", "Clipped", "Loose"}},
        {"and goes back under it",
         [&] { clipped->transform()->SetParent(panel->transform(), true); },
         {5, "Back", "", "Loose"}},
        {"the panel is deactivated",
         [&] { panel->gameObject()->SetActive(false); },
         {3, "Back", "", "Loose"}},
        {"a canvas group lets raycasts through the back",
         [&] { back->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts(false); },
         {3, "Late", "", "Loose"}},
        {"the plain transform is destroyed at once",
         [&] { Object::DestroyImmediate(plain); },
         {2, "Late", "", ""}},
        {"an image is added disabled, then enabled",
         [&] {
             auto* g = makeRect("Again", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {20, 20})
                           ->gameObject();
             auto* img = g->AddComponent<Image>();
             img->enabled(false);
             Step();
             img->enabled(true);
         },
         {3, "Late", "", "Again"}},
    };
    for (auto& [when, change, expect] : cases) {
        change();
        Step();
        EXPECT_EQ(UiSystem::drawnLastFrame(), expect.drawn) << when;
        EXPECT_EQ(topAt(canvas, centre), expect.atCentre) << when;
        EXPECT_EQ(topAt(canvas, aboveMask), expect.aboveMask) << when;
        EXPECT_EQ(topAt(canvas, right), expect.right) << when;
    }
}

TEST_F(CanvasListsTest, ANestedCanvasDrawsWithItsRootUntilItIsMovedOut) {
    useNull(400, 300);
    Canvas* outer = makeCanvas("Outer");
    RectTransform* holder = makeRect("Holder", outer->transform());
    auto* inner = holder->gameObject()->AddComponent<Canvas>();
    makeImage("Inside", holder, {0, 0}, {20, 20});
    Step();
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), std::vector<Canvas*>{outer});
    EXPECT_EQ(UiSystem::drawnLastFrame(), 1);

    holder->SetParent(nullptr, true); // now a root of its own, drawn once
    Step();
    EXPECT_EQ(Canvas::RootCanvasesInOrder().size(), 2u);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_EQ(UiSystem::drawnLastFrame(), 1);

    holder->SetParent(outer->transform(), true);
    outer->enabled(false); // the inner canvas becomes the root
    Step();
    EXPECT_EQ(Canvas::RootCanvasesInOrder(), std::vector<Canvas*>{inner});
    EXPECT_EQ(UiSystem::drawnLastFrame(), 1);
}

} // namespace
