/*
 * Pins down the order and the walking rules of a list that holds pointers to items owned
 * elsewhere. Joining, leaving and moving to the front are checked first, then changes made by the
 * callback in the middle of ForEach, then many removals at once. The items are declared before the
 * list and stay put while it points at them.
 */
#include "engine/core/ActiveList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::ActiveList;

struct Item {
    int id;
};

TEST(ActiveListTest, KeepsJoiningOrderAndIgnoresRepeats) {
    Item a{1}, b{2}, c{3};
    ActiveList<Item> list;
    EXPECT_EQ(list.front(), nullptr);
    for (Item* i : {&a, &b, &a, &c})
        list.Add(i);
    list.Remove(&b);
    list.Remove(&b);
    list.Add(&b);
    EXPECT_EQ(list.items(), (std::vector<Item*>{&a, &c, &b}));
    EXPECT_EQ(list.size(), 3u);
    // Unlike Add, AddFirst moves an item that is already in the list: b goes from last to first
    // and is not held twice.
    list.AddFirst(&b);
    EXPECT_EQ(list.items(), (std::vector<Item*>{&b, &a, &c}));
    EXPECT_EQ(list.front(), &b);
    list.Remove(&b);
    EXPECT_EQ(list.front(), &a);
    EXPECT_FALSE(list.Contains(&b));
    list.Clear();
    EXPECT_TRUE(list.empty());
}

TEST(ActiveListTest, WalkSkipsItemsRemovedBeforeTheirTurnAndNotThoseAddedDuringIt) {
    std::vector<Item> items{{0}, {1}, {2}, {3}, {4}};
    Item late{9};
    ActiveList<Item> list;
    for (auto& i : items)
        list.Add(&i);
    std::vector<int> seen;
    // The callback changes the list at item 1. Items 3 and 4 lose their turn, item 2 still gets
    // its own, and late joins the list without being visited in this walk.
    list.ForEach([&](Item* i) {
        seen.push_back(i->id);
        if (i->id == 1) {
            list.Remove(&items[0]); // already visited
            list.Remove(&items[1]); // itself
            list.Remove(&items[3]); // not yet visited
            list.Remove(&items[4]);
            list.Add(&late);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.items(), (std::vector<Item*>{&items[2], &late}));
    // Removed items rejoin at the end after the walk.
    list.Add(&items[0]);
    EXPECT_EQ(list.items(), (std::vector<Item*>{&items[2], &late, &items[0]}));
}

TEST(ActiveListTest, ManyRemovalsKeepTheRestInOrder) {
    // Sized up front: growing the vector later would move the items and leave the list with
    // dangling pointers.
    std::vector<Item> items(1000);
    ActiveList<Item> list;
    for (int i = 0; i < 1000; ++i) {
        items[static_cast<std::size_t>(i)].id = i;
        list.Add(&items[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < 1000; i += 3)
        list.Remove(&items[i]);
    std::vector<int> ids;
    list.ForEach([&](Item* i) { ids.push_back(i->id); });
    // Indices 0, 3, ... 999 are 334 removals, which leaves 666.
    ASSERT_EQ(ids.size(), 666u);
    for (std::size_t k = 0; k < ids.size(); ++k)
        EXPECT_NE(ids[k] % 3, 0);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

} // namespace
