// Components of a type lie in a row, freed memory is reused, and the sanitizer build still reports a read of
// a destroyed component or past its end.
#include "engine/core/detail/RowAllocator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace engine;

namespace {

// Sizes no engine component has, so earlier tests left nothing of theirs in these rows.
template <std::size_t N> class Padded : public Behaviour {
public:
    unsigned char bytes[N] = {};
    void Update() override { ++bytes[0]; }
};
using RowSized = Padded<870>;
using HeapSized = Padded<1500>;
class alignas(64) Aligned : public Behaviour {
public:
    float values[4] = {};
};

class RowAllocatorTest : public engine::testing::EngineFixture {};

std::uintptr_t addressOf(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST_F(RowAllocatorTest, ComponentsOfATypeMadeInOrderLieInARow) {
    constexpr int kCount = 200;
    std::vector<RowSized*> made;
    for (int i = 0; i < kCount; ++i)
        made.push_back(GameObject::Create("P")->AddComponent<RowSized>());
    std::map<std::intptr_t, int> steps;
    for (int i = 1; i < kCount; ++i)
        ++steps[std::abs(static_cast<std::intptr_t>(addressOf(made[i]) - addressOf(made[i - 1])))];
    auto common = std::max_element(steps.begin(), steps.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; });
    // A new slab breaks the row now and then (each is twice the last); the objects and transforms made in
    // between lie elsewhere. Slots freed earlier in the process come back newest first: a row backwards.
    EXPECT_GE(common->second, kCount - 6);
    EXPECT_GE(common->first, static_cast<std::intptr_t>(sizeof(RowSized)));
    EXPECT_LT(common->first, static_cast<std::intptr_t>(sizeof(RowSized) + 48));
    for (auto* c : made)
        EXPECT_EQ(addressOf(c) % alignof(std::max_align_t), 0u);

    auto* aligned = GameObject::Create("A")->AddComponent<Aligned>();
    EXPECT_EQ(addressOf(aligned) % 64, 0u);
    Step();
    EXPECT_EQ(made.back()->bytes[0], 1) << "the row's components run";
}

TEST_F(RowAllocatorTest, FreedSlotsAreReusedAndLargeComponentsStillWork) {
    // More than the sanitizer build holds back from reuse, in batches like scenes coming and going.
    constexpr int kRounds = 40;
    constexpr int kBatch = 1000;
    std::set<std::uintptr_t> seen;
    for (int r = 0; r < kRounds; ++r) {
        std::vector<std::unique_ptr<Component>> batch;
        for (int i = 0; i < kBatch; ++i) {
            batch.push_back(std::make_unique<RowSized>());
            seen.insert(addressOf(batch.back().get()));
        }
    }
    EXPECT_LT(seen.size(), static_cast<std::size_t>(kRounds * kBatch / 2));

    std::vector<HeapSized*> big;
    for (int i = 0; i < 3; ++i)
        big.push_back(GameObject::Create("Big")->AddComponent<HeapSized>());
    Step();
    Object::Destroy(big[1]->gameObject());
    Step();
    EXPECT_EQ(big[0]->bytes[0], 2);
    EXPECT_EQ(big[2]->bytes[0], 2);
}

#ifdef GORVA_ROWS_POISON
struct BadRead {
    const char* what;
    bool heap; ///< a component too large for the rows
    bool pastEnd;
    const char* report;
};

class RowAllocatorDeathTest : public RowAllocatorTest, public ::testing::WithParamInterface<BadRead> {};

template <class T> void readBadly(bool pastEnd) {
    T* c = GameObject::Create("Gone")->AddComponent<T>();
    auto* bytes = reinterpret_cast<volatile unsigned char*>(c);
    if (pastEnd) {
        (void)bytes[sizeof(T)];
        return;
    }
    Object::Destroy(c->gameObject());
    Engine::Step(1);
    (void)bytes[sizeof(T) - 1];
}

TEST_P(RowAllocatorDeathTest, TheSanitizerReportsIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BadRead& b = GetParam();
    EXPECT_DEATH(b.heap ? readBadly<HeapSized>(b.pastEnd) : readBadly<RowSized>(b.pastEnd), b.report)
        << b.what;
}

INSTANTIATE_TEST_SUITE_P(Reads, RowAllocatorDeathTest,
                         ::testing::Values(BadRead{"a destroyed component", false, false, "use-after-poison"},
                                           BadRead{"past a component's end", false, true, "use-after-poison"},
                                           BadRead{"a destroyed large component", true, false,
                                                   "heap-use-after-free"}));
#endif

} // namespace
