/*
 * Exercises a manager that keeps views sorted by order and tells them whether they are visible:
 * those sharing the highest order are shown and the rest hidden. The View fakes remember the last
 * answer and also write to a shared list, which reveals who was told and in what sequence. A hook
 * in each fake lets a test change the list, or throw, while the manager is still telling views.
 */
#include "framework/core/OrderedViewsManager.h"

#include "engine/testing/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using KWB::OrderedViewsManager;

// Shared by the views so that the sequence across them is kept: "A+" means A was told it is
// visible, "A-" that it is hidden.
std::vector<std::string> s_told;

struct View : KWB::IOrderedView {
    std::string name;
    int visible = -1; // -1: never told
    // Runs after the answer has been recorded, so even a throwing hook leaves its entry in s_told.
    std::function<void(bool)> onTold;
    explicit View(std::string n) : name(std::move(n)) {}
    void OnVisibilityChanged(bool v) override {
        visible = v ? 1 : 0;
        s_told.push_back(name + (v ? "+" : "-"));
        if (onTold) onTold(v);
    }
};

class OrderedViewsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s_told.clear();
    }
    static std::vector<int> orders() {
        std::vector<int> out;
        auto* first = OrderedViewsManager::first();
        // The nodes form a ring, so the walk ends when next leads back to the first node and not
        // at a null pointer. An empty list has a null first and gives an empty vector.
        for (auto* n = first; n; n = n->next == first ? nullptr : n->next)
            out.push_back(n->order);
        return out;
    }
};

TEST_F(OrderedViewsTest, TopViewVisibleAndRemovalRevealsTheNext) {
    View a("A"), b("B");
    OrderedViewsManager::AddView(&a, 0);
    EXPECT_EQ(a.visible, 1);
    // Order 0 asks for a place on top, one above the current highest: A received 1, so B receives
    // 2.
    OrderedViewsManager::AddView(&b, 0);
    EXPECT_EQ(orders(), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.visible, 1);
    EXPECT_EQ(a.visible, 0);
    OrderedViewsManager::AddView(&b, 0); // already on top: no change
    // One removal is enough to reveal A, which shows that the repeated add left no second entry
    // for B.
    OrderedViewsManager::RemoveView(&b);
    EXPECT_EQ(a.visible, 1);
    EXPECT_EQ(orders(), (std::vector<int>{1}));
    EXPECT_EQ(OrderedViewsManager::last()->Previous(), nullptr);
}

TEST_F(OrderedViewsTest, LowOrderViewLogsAndIsToldAloneAndSimpleRefreshStopsBelowNextOrder) {
    View low("Low"), mid("Mid"), top("Top"), under("Under");
    OrderedViewsManager::AddView(&low, 2);
    OrderedViewsManager::AddView(&mid, 5);
    OrderedViewsManager::AddView(&top, 9);
    s_told.clear();
    // 3 falls between 2 and 5, below the top at 9. The visible view does not change, so the
    // newcomer is the one view that needs telling.
    OrderedViewsManager::AddView(&under, 3);
    EXPECT_TRUE(logged(
        "Ordered Views: You added new View with low order and call hide. Your order: 3 < top order: 9"));
    EXPECT_EQ(s_told, (std::vector<std::string>{"Under-"}));
    EXPECT_EQ(orders(), (std::vector<int>{2, 3, 5, 9}));
    s_told.clear();
    OrderedViewsManager::Refresh(true); // top, then the next lower order only
    EXPECT_EQ(s_told, (std::vector<std::string>{"Top+", "Mid-"}));
    s_told.clear();
    OrderedViewsManager::Refresh(false);
    // The full refresh walks down from the top through 9, 5, 3 and 2, where the simple one stopped
    // after 5.
    EXPECT_EQ(s_told, (std::vector<std::string>{"Top+", "Mid-", "Under-", "Low-"}));
}

TEST_F(OrderedViewsTest, GlobalVisibilityAndStaticBottomView) {
    View link("Link"), dialog("Dialog");
    OrderedViewsManager::AddView(&link, -1000);
    EXPECT_EQ(link.visible, 1); // alone
    OrderedViewsManager::AddView(&dialog, 0);
    // One above the current top also holds for negative orders: -1000 + 1 = -999.
    EXPECT_EQ(OrderedViewsManager::last()->order, -999);
    EXPECT_EQ(link.visible, 0);
    OrderedViewsManager::SetVisibility(false);
    EXPECT_EQ(dialog.visible, 0);
    // Lifting the global switch restores the state by order, so the dialog is shown and the link
    // below it stays hidden.
    OrderedViewsManager::SetVisibility(true);
    EXPECT_EQ(dialog.visible, 1);
    EXPECT_EQ(link.visible, 0);
    OrderedViewsManager::RemoveView(&dialog);
    EXPECT_EQ(link.visible, 1);
    OrderedViewsManager::AddView(static_cast<KWB::IOrderedView*>(nullptr), 0);
    EXPECT_TRUE(logged("Ordered Views: You trying add is NULL"));
    OrderedViewsManager::RemoveView(nullptr);
    EXPECT_TRUE(logged("Ordered Views: You trying remove is NULL view"));
}

TEST_F(OrderedViewsTest, ViewsAddedAndRemovedDuringARefreshAreSafe) {
    View a("A"), b("B"), c("C"), added("Added");
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 2);
    // B and C share order 2, so both count as the top until something higher arrives.
    OrderedViewsManager::AddView(&c, 2);
    // B removes A and C adds a new top while they are told.
    b.onTold = [&](bool) {
        b.onTold = nullptr;
        OrderedViewsManager::RemoveView(&a);
    };
    c.onTold = [&](bool) {
        c.onTold = nullptr;
        OrderedViewsManager::AddView(&added, 0);
    };
    OrderedViewsManager::Refresh(false);
    // A, at order 1, is gone, and the new view took 2 + 1 = 3. B and C must therefore end up
    // hidden, whatever they were told earlier in the same refresh.
    EXPECT_EQ(orders(), (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(added.visible, 1);
    EXPECT_EQ(b.visible, 0);
    EXPECT_EQ(c.visible, 0);
    // A view that removes itself while told.
    added.onTold = [&](bool) { OrderedViewsManager::RemoveView(&added); };
    OrderedViewsManager::Refresh(false);
    EXPECT_EQ(orders(), (std::vector<int>{2, 2}));
    EXPECT_EQ(b.visible, 1);
    EXPECT_EQ(c.visible, 1);
}

TEST_F(OrderedViewsTest, ThrowingViewIsLoggedAndRemoved) {
    View a("A"), bad("Bad");
    OrderedViewsManager::AddView(&a, 1);
    bad.onTold = [](bool) { throw std::runtime_error("view failed"); };
    // Bad would take order 2 and hide A. It throws when told, so its entry is dropped and A has to
    // be visible again.
    OrderedViewsManager::AddView(&bad, 0);
    EXPECT_TRUE(logged("Ordered View"));
    EXPECT_TRUE(logged("view failed"));
    EXPECT_EQ(orders(), (std::vector<int>{1}));
    EXPECT_EQ(a.visible, 1);
}

} // namespace
