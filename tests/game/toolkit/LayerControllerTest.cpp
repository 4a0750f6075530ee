// Sprite layering: elements sorted by height into bases 100 apart, group by group, with pinned elements.
#include "game/toolkit/LayerController.h"
#include "game/toolkit/LayerElement.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <vector>

namespace {

using engine::GameObject;
using Fennrow::LayerController;
using Fennrow::LayerElement;

// Places elements in a scene with one controller, lets frames run, then compares the sorting
// orders left on the renderers. The controller must exist before elements start, so SetUp creates
// it first. Sorting happens during a frame or through an explicit refresh, so a test changes an
// element, steps, and only then reads Order.
class LayerControllerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller = GameObject::Create("Layers")->AddComponent<LayerController>();
    }
    /// An element at height y with one renderer of order `order` (registered when it starts).
    LayerElement* Element(float y, int group = 0, int order = 0) {
        auto* g = GameObject::Create("E" + std::to_string(m_count++));
        g->transform()->position({0, y, 0});
        // The renderer and its order are set before the LayerElement is added, so the order is in
        // place when the element starts and takes its defaults.
        g->AddComponent<engine::SpriteRenderer>()->sortingOrder(order);
        auto* e = g->AddComponent<LayerElement>();
        // The group is assigned before the next frame runs, in time for the element's start.
        e->sortLayer = group;
        return e;
    }
    static int Order(const LayerElement* e) {
        return e->GetComponent<engine::SpriteRenderer>()->sortingOrder();
    }
    LayerController* controller = nullptr;

private:
    int m_count = 0;
};

TEST_F(LayerControllerTest, HigherElementsGetLowerBasesAndGroupsFollowEachOther) {
    auto* high = Element(3);
    auto* low = Element(1);
    auto* mid = Element(2);
    auto* later = Element(-5, 1);
    // Group -1 opts out of sorting: the element is still registered, which is why the list holds
    // five, but its renderer keeps order 7.
    auto* untouched = Element(0, -1, 7);
    Step(2);
    EXPECT_EQ(LayerController::instance.get(), controller);
    EXPECT_EQ(controller->list_LayerElements.size(), 5u);
    EXPECT_EQ(Order(high), 0);
    EXPECT_EQ(Order(mid), 100);
    EXPECT_EQ(Order(low), 200);
    // Group 1 goes on from where group 0 ended: three elements used 0, 100 and 200, so the next
    // base is 300.
    EXPECT_EQ(Order(later), 300);
    EXPECT_EQ(Order(untouched), 7);
    // The registry keeps the height order of the last refresh.
    EXPECT_EQ(controller->list_LayerElements.front().get(), high);
    EXPECT_EQ(controller->curDeltaCounter, 0);
}

TEST_F(LayerControllerTest, PinnedElementsGoBelowAndAboveTheSortedOnes) {
    auto* a = Element(1);
    auto* second = Element(2);
    second->lower = true;
    second->lowerUpperPosition = 2;
    auto* first = Element(3);
    first->lower = true;
    first->lowerUpperPosition = 1;
    auto* top = Element(4);
    top->upper = true;
    // Carrying both pins at once leaves the element out of the layering, so its order of 3 must
    // survive.
    auto* both = Element(5, 0, 3);
    both->lower = both->upper = true;
    Step(2);
    // Pinned elements use up no ordinary base. If they did, the element at height 1, the lowest of
    // five, would get 400 instead of 0.
    EXPECT_EQ(Order(a), 0);
    // Lower pins start at -100 and lie one apart by lowerUpperPosition: position 1 gives -100,
    // position 2 gives -99.
    EXPECT_EQ(Order(first), -100);
    EXPECT_EQ(Order(second), -99);
    EXPECT_EQ(Order(top), 600);
    EXPECT_EQ(Order(both), 3);
}

TEST_F(LayerControllerTest, ChildElementsFollowTheirParentAndLockedOnesKeepTheirOrders) {
    auto* parent = Element(0);
    auto* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<engine::SpriteRenderer>()->sortingOrder(4);
    auto* inner = child->AddComponent<LayerElement>();
    auto* locked = Element(5, 0, 9);
    locked->isAllowedChangeLayer = false;
    Step(2);
    // The link is checked from both ends, because parent and child each hold a list of the other.
    ASSERT_EQ(parent->list_MyChilds.size(), 1u);
    EXPECT_TRUE(inner->iAmChild);
    EXPECT_EQ(inner->list_MyParents.front().get(), parent);
    EXPECT_EQ(Order(locked), 9);
    // The child's own pass comes after its parent's (it is lower), so its defaults win.
    EXPECT_EQ(Order(inner), 4);
    locked->ignore = true;
    locked->GetComponent<engine::SpriteRenderer>()->sortingOrder(50);
    // The manual refresh writes the remembered order 9 back over the 50 set from outside, even
    // though the element is locked and ignored.
    controller->ManualLayerRefresh();
    EXPECT_EQ(Order(locked), 9);
}

TEST_F(LayerControllerTest, RefreshesTwiceASecondAndDropsDestroyedElements) {
    auto* a = Element(1);
    auto* b = Element(2);
    Step(2);
    EXPECT_EQ(Order(a), 100);
    b->transform()->position({0, 0, 0});
    Step(16); // a quarter of a second
    EXPECT_EQ(Order(a), 100);
    // With the 16 frames before, 36 frames or about 0.56 s have passed since the move, more than
    // the half second between refreshes. Element b is now the lower one, so a takes base 0.
    Step(20);
    EXPECT_EQ(Order(a), 0);
    engine::Object::Destroy(b->gameObject());
    // 40 frames are 0.625 s, long enough to contain another periodic refresh, which drops the
    // destroyed entry.
    Step(40);
    EXPECT_EQ(controller->list_LayerElements.size(), 1u);
}

TEST_F(LayerControllerTest, CompressionAndDefaultLookups) {
    auto* g = GameObject::Create("Group");
    const std::vector<int> defaults{5, 40, 9, 5};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        GameObject::Create("R" + std::to_string(i), g->transform())
            ->AddComponent<engine::SpriteRenderer>()
            ->sortingOrder(defaults[i]);
    auto* e = g->AddComponent<LayerElement>();
    // Compression replaces orders by their rank among the distinct values: 5, 40, 9, 5 has the
    // distinct values 5, 9, 40 and becomes 0, 2, 1, 0. Equal orders stay equal.
    e->isNeedZeroResort = true;
    e->sortLayer = -1;
    Step();
    EXPECT_EQ(e->GetDefaultOrderOf("R0"), 0);
    EXPECT_EQ(e->GetDefaultOrderOf("R3"), 0);
    EXPECT_EQ(e->GetDefaultOrderOf("R2"), 1);
    EXPECT_EQ(e->GetDefaultOrderOf(g->transform()->GetChild(1)), 2);
    // An unknown name answers 0, which is also a valid order, so the log line is what tells the
    // two apart.
    EXPECT_EQ(e->GetDefaultOrderOf("Nobody"), 0);
    EXPECT_TRUE(logged("LayerWorker-->> Элемент по имени не найден"));
    // A renderer added later joins through the controller's new-items pass.
    GameObject::Create("Late", g->transform())->AddComponent<engine::SpriteRenderer>()->sortingOrder(70);
    controller->RefreshAllLists_AddNewItems();
    // 70 is above the three distinct values known so far, so it takes the next rank, 3.
    EXPECT_EQ(e->GetDefaultOrderOf("Late"), 3);
    // An object without a LayerElement is reported in the log instead of being registered.
    controller->AddNewJustInstWorker(GameObject::Create("Bare"));
    EXPECT_TRUE(logged("НЕТ ВОРКЕРА"));
}

} // namespace
