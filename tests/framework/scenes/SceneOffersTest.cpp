// The offer bases and the loader's offer list, through real transitions where the loader is involved.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneOfferBase.h"
#include "framework/scenes/SleeplessSceneBaseOffer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KWB::OfferReply;
using KWB::SceneManagement::InitializeSceneOfferAttribute;
using KWB::SceneManagement::SceneLoaderBase;
using KWB::SceneManagement::SceneOfferBase;
using KWB::SceneManagement::SleeplessSceneBaseOffer;

// An offer about scene "A" that shows scene "C" (or `scene`).
template <int Priority> class ShopOffer : public SceneOfferBase {
public:
    // Public and not const, so that a derived constructor can point the offer at another scene.
    std::string scene = "C";
    int priority() const override { return Priority; }
    std::optional<std::string> OfferScene() override { return scene; }
    std::optional<std::vector<std::string>> ScenesList() override { return std::vector<std::string>{"A"}; }
};
using Shop = ShopOffer<50>;
using LowShop = ShopOffer<-100>;

struct NotAnOffer {};
// Its constructor throws while the loader is creating the marked types, which must cost this one
// offer and not the whole list.
struct ThrowingShop : ShopOffer<10> {
    ThrowingShop() { throw std::runtime_error("no shop today"); }
};
// Names a scene that SetUp does not build, so the loader has to leave this offer out of its list.
struct ShopWithoutScene : ShopOffer<20> {
    ShopWithoutScene() { scene = "Nowhere"; }
};

// Both answers are plain public fields, so a test can change them between two calls on the same
// offer, even after the loader has taken it.
class AwakeOffer : public SleeplessSceneBaseOffer {
public:
    bool never = false;
    std::optional<std::vector<std::string>> list = std::vector<std::string>{"B"};
    bool IsNeverSleepScreen() override { return never; }
    std::optional<std::vector<std::string>> ScenesList() override { return list; }
};

class SceneOffersTest : public engine::testing::EngineFixture {
protected:
    // The order matters: the scenes and settings must be on disk before RestartWith points the
    // engine at the folder, and scene A must be active before the loader wakes. The network is set
    // as reachable because the offers here do not show offline.
    void SetUp() override {
        EngineFixture::SetUp();
        makeAssets({"A", "B", "C"});
        for (const char* s : {"A", "B", "C"})
            writeFile(std::string("assets/scenes/") + s + ".json", R"({"objects":[{"name":"Thing"}]})");
        writeFile("assets/Resources/ProjectSettings.json", R"({"scene_loader_debug": true})");
        RestartWith(tempDir() / "assets");
        engine::SceneManager::LoadFirstScene("A");
        SceneLoaderBase::StaticAwake();
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    /// Runs a whole transition and answers the active scene.
    std::string Go(const std::string& target) {
        // The answer can differ from the target, since an offer may redirect the change: with a
        // Shop added, Go("B") from A ends in C. The limit of 400 frames turns a transition that
        // hangs into a failed check instead of an endless loop.
        SceneLoaderBase::SwitchToScene(target);
        for (int i = 0; i < 400 && SceneLoaderBase::IsLoadingLevel(); ++i)
            Step();
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << target;
        return engine::SceneManager::GetActiveScene().name();
    }
};

TEST_F(SceneOffersTest, OfferShowsItsSceneThenWaitsItsIntervalOnceItsSceneIsLeft) {
    auto shop = std::make_shared<Shop>();
    SceneLoaderBase::AddOffer(shop);
    // The first show is not held back by the interval.
    EXPECT_EQ(Go("B"), "C");
    // The scene first asked for is kept as suspended while the offer's scene stands in for it.
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "B");
    EXPECT_EQ(shop->last_show_time, std::numeric_limits<float>::lowest()); // showing stamps nothing
    // Leaving the offer's scene stamps the time and lets the change go on; the offer scene never becomes
    // the previous scene.
    const float left = engine::Time::time();
    EXPECT_EQ(Go("B"), "B");
    EXPECT_GE(shop->last_show_time, left);
    EXPECT_LE(shop->last_show_time, engine::Time::time());
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
    EXPECT_EQ(Go("A"), "A");
    EXPECT_EQ(Go("B"), "B"); // within 120 s
    EXPECT_FALSE(shop->IsDelayShowPassed("A"));
    // Brings the clock to 119.5 s after the stamp, and the extra second further down takes it past
    // 120.5 s, so the two checks lie on either side of the 120 s interval. The move to A in
    // between starts from B, which is not on the offer's list, and also puts the loader where the
    // offer can show again.
    StepSeconds(shop->last_show_time + 119.5 - engine::Time::time());
    EXPECT_FALSE(shop->IsDelayShowPassed("A"));
    EXPECT_EQ(Go("A"), "A");
    StepSeconds(1);
    EXPECT_TRUE(shop->IsDelayShowPassed("A"));
    EXPECT_EQ(Go("B"), "C");
}

TEST_F(SceneOffersTest, OfferNeverLeadsIntoItsOwnSceneAndNeverShowsOffline) {
    auto shop = std::make_shared<Shop>();
    SceneLoaderBase::AddOffer(shop);
    // A is on the offer's list and C is the offer's own scene, so a show here would lead from the
    // offer into itself; the change goes through as a plain one, with an error logged and nothing
    // suspended.
    EXPECT_EQ(Go("C"), "C");
    EXPECT_TRUE(logged("You can't call transition to C! You must configure offer handler in CustomSettings "
                       "scripts."));
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "");
    EXPECT_EQ(Go("A"), "A"); // leaving C closes the offer
    // Leaving C has just stamped the time, so 121 s are let pass first; after that the missing
    // network is the one thing left to hold the offer back.
    StepSeconds(121);
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Go("B"), "B");
    EXPECT_EQ(Go("A"), "A");
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Go("A"), "A"); // same scene: no show
    EXPECT_EQ(Go("B"), "C");
}

TEST_F(SceneOffersTest, KeepAwakeOfferSetsTheSleepTimeoutForTheTargetOnly) {
    using engine::Screen;
    using engine::SleepTimeout;
    AwakeOffer awake;
    Screen::sleepTimeout = SleepTimeout::SystemSetting;
    struct Case {
        const char *from, *to;
        int expected;
    };
    // The cases share one offer and one timeout, so each starts from what the one before left. B
    // is on the list and C is not: B to C must replace NeverSleep with 60, and B to B keeps
    // NeverSleep, which shows that the target decides and not the scene being left.
    for (const Case& c : {Case{"A", "B", SleepTimeout::NeverSleep}, Case{"B", "B", SleepTimeout::NeverSleep},
                          Case{"B", "C", 60}, Case{"C", "C", 60}, Case{"C", "B", SleepTimeout::NeverSleep}}) {
        EXPECT_EQ(awake.TryShow(c.from, c.to), OfferReply::Skipped);
        EXPECT_EQ(Screen::sleepTimeout, c.expected) << c.from << " -> " << c.to;
    }
    EXPECT_FALSE(awake.IsEmpty());
    EXPECT_TRUE(awake.IsValid());
    // The last case left NeverSleep, so the 60 read below was set by the checks made since then:
    // asking this offer about its state also changes the screen's timeout.
    awake.list = std::vector<std::string>{};
    EXPECT_FALSE(awake.IsValid());
    EXPECT_EQ(Screen::sleepTimeout, 60);
    // With the flag set the offer reports itself empty, yet the same question switches the timeout
    // to NeverSleep, even though the scene list is still empty.
    awake.never = true;
    EXPECT_TRUE(awake.IsEmpty());
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
    // An invalid offer is dropped by the next check, leaving the 60 s timeout.
    auto dropped = std::make_shared<AwakeOffer>();
    SceneLoaderBase::AddOffer(dropped);
    // The list is removed after the offer was added, so the offer turns invalid while already in
    // the loader's list. The timeout stands at NeverSleep at this point, and B would have kept it
    // there had the offer still been valid.
    dropped->list.reset();
    EXPECT_EQ(Go("B"), "B");
    EXPECT_TRUE(SceneLoaderBase::offers()->empty());
    EXPECT_EQ(Screen::sleepTimeout, 60);
}

TEST_F(SceneOffersTest, MarkedTypesAreCreatedOnceWhenTheListIsFirstNeeded) {
    // Five types are marked and two survive: one is no offer, one throws and one names an unknown
    // scene. Shop is marked before LowShop, so finding LowShop first in the list proves sorting by
    // priority, -100 before 50.
    InitializeSceneOfferAttribute::Add<Shop>("Tests.Shop");
    InitializeSceneOfferAttribute::Add<NotAnOffer>("Tests.NotAnOffer");
    InitializeSceneOfferAttribute::Add<ThrowingShop>("Tests.ThrowingShop");
    InitializeSceneOfferAttribute::Add<ShopWithoutScene>("Tests.ShopWithoutScene");
    InitializeSceneOfferAttribute::Add<LowShop>("Tests.LowShop");
    // Marking alone creates nothing; the list comes into being with the FindOffer call that
    // follows.
    ASSERT_EQ(SceneLoaderBase::offers(), nullptr);
    auto shop = SceneLoaderBase::FindOffer<Shop>();
    ASSERT_NE(shop, nullptr);
    const auto* list = SceneLoaderBase::offers();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<LowShop>((*list)[0]), nullptr); // ascending priority
    EXPECT_EQ((*list)[1], shop);
    EXPECT_TRUE(logged("Offer Tests.NotAnOffer are not ISceneOffer"));
    EXPECT_TRUE(logged("no shop today"));
    EXPECT_TRUE(logged("Initialize Scene Offers count: 2"));
#ifndef NDEBUG
    // This message is expected just in builds without NDEBUG, while the count of 2 above holds in
    // both kinds of build.
    EXPECT_TRUE(logged(": scene Nowhere in build not found and offer logic is disabled."));
#endif
    // Found again, not made again.
    EXPECT_EQ(SceneLoaderBase::FindOffer<Shop>(), shop);
    EXPECT_EQ(SceneLoaderBase::offers()->size(), 2u);
}

TEST_F(SceneOffersTest, OfferScenesNeverBecomeThePreviousScene) {
    EXPECT_TRUE(SceneLoaderBase::TrySetPreviousSceneName("C")); // no offer knows C yet
    SceneLoaderBase::AddOffer(std::make_shared<Shop>());
    EXPECT_TRUE(SceneLoaderBase::TrySetPreviousSceneName("B"));
    // A refusal must leave the stored name as it was, which is why B is still read back
    // afterwards.
    EXPECT_FALSE(SceneLoaderBase::TrySetPreviousSceneName("C"));
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "B");
}

} // namespace
