/*
 * Exercises a list that hands out its items in shuffled order, going round without end. The first
 * Get shuffles the list in place, so answers are compared with the list as it stands afterwards
 * and not with the source. The tests read index to see what happened: a reshuffle restarts the
 * walk at 1, while a kept order moves it on by one.
 */
#include "framework/core/RandomList.h"

#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <string>

namespace {

using KWB::RandomList;

class RandomListTest : public engine::testing::EngineFixture {};

TEST_F(RandomListTest, EmptyListGivesTheDefaultValue) {
    // A number gives the capacity to reserve, not a count of items, so the list starts empty.
    RandomList<int> ints(8);
    EXPECT_TRUE(ints.empty());
    EXPECT_GE(ints.capacity(), 8u);
    EXPECT_EQ(ints.Get(), 0);
    RandomList<std::string> texts;
    EXPECT_EQ(texts.Get(), "");
    EXPECT_EQ(texts.index(), 0);
}

TEST_F(RandomListTest, FirstGetShufflesThenCyclesFromPositionOne) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6};
    RandomList<int> list(source);
    EXPECT_EQ(list.index(), 0);
    std::vector<int> got;
    // Two full rounds of six and one more, so the wrap at the end is passed twice.
    for (int i = 0; i < 13; ++i)
        got.push_back(list.Get());
    // The list itself holds the shuffled order: a permutation of the source.
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), source.begin()));
    // Get advances before it reads, so answer i comes from position (i + 1) % 6: the first from 1,
    // the sixth from 0 and the thirteenth from 1 again.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(got[static_cast<std::size_t>(i)], list[static_cast<std::size_t>((i + 1) % 6)]) << i;
    EXPECT_EQ(list.index(), 13 % 6);
    // The first six answers give every item once.
    EXPECT_TRUE(std::is_permutation(got.begin(), got.begin() + 6, source.begin()));
}

TEST_F(RandomListTest, OrderIsKeptUntilTheCountMovesByTwoOrAForcedShuffle) {
    // After three answers the walk stands at 3; a reshuffle would restart it at 1.
    struct Case {
        const char* what;
        void (*change)(RandomList<int>&);
        bool reshuffles;
    } cases[] = {
        {"no change", [](RandomList<int>&) {}, false},
        {"one added", [](RandomList<int>& l) { l.push_back(10); }, false},
        {"one removed", [](RandomList<int>& l) { l.pop_back(); }, false},
        {"two added",
         [](RandomList<int>& l) {
             l.insert(l.end(), {10, 11});
         },
         true},
        {"two removed", [](RandomList<int>& l) { l.resize(l.size() - 2); }, true},
        {"one added, one removed",
         [](RandomList<int>& l) {
             // The count goes to 7 and back to 6 before the next Get. The count matters, not the
             // contents, so this keeps the order.
             l.push_back(10);
             l.erase(l.begin());
         },
         false},
        {"forced", [](RandomList<int>& l) { l.ForceShuffle(); }, true},
    };
    for (const Case& c : cases) {
        RandomList<int> list(std::vector<int>{1, 2, 3, 4, 5, 6});
        for (int i = 0; i < 3; ++i)
            list.Get();
        c.change(list);
        // Taken after the change and before Get, so a difference can come just from a shuffle
        // inside Get.
        const std::vector<int> before(list.begin(), list.end());
        int got = list.Get();
        EXPECT_EQ(list.index(), c.reshuffles ? 1 : 4) << c.what;
        EXPECT_EQ(got, list[static_cast<std::size_t>(list.index())]) << c.what;
        // Not checked the other way round, since a shuffle may by chance produce the same order.
        if (!c.reshuffles) {
            EXPECT_EQ(std::vector<int>(list.begin(), list.end()), before) << c.what;
        }
    }
}

TEST_F(RandomListTest, CountDriftIsMeasuredFromTheLastShuffle) {
    RandomList<int> list(std::vector<int>{1, 2, 3, 4});
    list.Get(); // shuffles at 4
    list.push_back(5);
    list.Get(); // 5: one away, kept
    EXPECT_EQ(list.index(), 2);
    // One more than at the previous Get but two more than at the shuffle. Measuring from the
    // previous Get would keep the order and give index 3.
    list.push_back(6);
    list.Get(); // 6: two away from 4
    EXPECT_EQ(list.index(), 1);
}

TEST_F(RandomListTest, SingleItemIsAlwaysAnswered) {
    RandomList<std::string> list(std::vector<std::string>{"only"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.Get(), "only");
    // With one item each step wraps at once: (0 + 1) % 1 = 0.
    EXPECT_EQ(list.index(), 0);
}

} // namespace
