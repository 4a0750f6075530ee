#include "ads/service_window/HiddenWindow.h"

#include "ServiceWindowFixture.h"
#include "ads/service_window/TestHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ServiceContainer.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"

namespace {

using KWB::AdsManager;
using KWB::HiddenInformation;
using KWB::ADS::AdPosition;
using service_window_test::AdStatus;
using service_window_test::AdType;
using service_window_test::FakeStatus;
using service_window_test::ServiceWindowFixture;
using Window = HiddenInformation::HiddenWindow;

// A scene offer registered under the rate-me offer's name.
struct FakeRateMeOffer : KWB::ISceneOffer {
    static inline bool empty = false;
    bool IsEmpty() override { return empty; }
    bool IsValid() override { return true; }
    int priority() const override { return 50; }
    KWB::OfferReply TryShow(const std::string&, const std::string&) override { return {}; }
    std::optional<std::vector<std::string>> ScenesList() override {
        return std::vector<std::string>{"Fight_A", "Fight_B"};
    }
    std::optional<std::string> OfferScene() override { return "RateMeScene"; }
};

class HiddenWindowTest : public ServiceWindowFixture {
protected:
    std::unique_ptr<Window> window;

    void Open() {
        window = std::make_unique<Window>("Menu");
        Step(4); // the four building steps
    }
    std::shared_ptr<FakeStatus> AddStatus(AdType type, const std::string& id, AdStatus s = AdStatus::Idle) {
        auto st = std::make_shared<FakeStatus>(type, id, s);
        backEnd->statuses[type].push_back(st);
        return st;
    }
    std::string Header() const { return window->adsHeaderType->text(); }
    std::string Row(std::size_t i) const { return window->targetMediation->elements.at(i)->text(); }
};

TEST_F(HiddenWindowTest, BuildsInFourStepsAndStoresTheListsPlace) {
    window = std::make_unique<Window>("Menu");
    EXPECT_TRUE(window->mainContentTran.alive());
    EXPECT_FALSE(window->debugToggle.alive());
    Step(3);
    EXPECT_TRUE(window->debugToggle.alive());
    EXPECT_TRUE(window->mediationToggles[2].alive());
    EXPECT_FALSE(window->mediationToggles[3].alive());
    EXPECT_EQ(Header(), "Empty Mediation");
    EXPECT_GT(window->mediationPosition, 5 + 400 + 32 + 32 + 64);
    EXPECT_EQ(window->mainContentTran->sizeDelta().y, window->mediationPosition);
    EXPECT_EQ(window->lastInterstitialInfo->text(), "Last Interstitial information not found");
    EXPECT_EQ(window->lastRewardedInfo->text(), "Last Rewarded: ");
}

TEST_F(HiddenWindowTest, TheInformationTextNamesTheRateMeOfferAndTheRating) {
    EXPECT_EQ(Window::RateMeInfo(), "is <b>not defined!</b>");
    EXPECT_NE(Window::InformationText().find("\nRate Me is <b>not defined!</b>\nRating:<b>Not popular</b>"),
              std::string::npos);

    KWB::SceneManagement::InitializeSceneOfferAttribute::Add<FakeRateMeOffer>("RateMePlugin.RateMeOffer");
    EXPECT_EQ(Window::RateMeInfo(), "after: <b>Fight_A Fight_B </b>scenes. With interval: <b>120</b> sec");
    FakeRateMeOffer::empty = true;
    EXPECT_EQ(Window::RateMeInfo(), "is <b>disabled!</b>");
    FakeRateMeOffer::empty = false;

    for (auto [position, text] : std::vector<std::pair<std::optional<int>, std::string>>{
             {std::nullopt, "Not popular"}, {0, "Not popular"}, {8, "Not popular"}, {1, "1"}, {7, "7"}})
        EXPECT_EQ(Window::RatingInfo(position), text);
}

TEST_F(HiddenWindowTest, BottomAndTopSwitchMovesTheBannerToItsMirror) {
    Open();
    struct Case {
        AdPosition from;
        bool bottom;
        AdPosition to;
    };
    const Case cases[] = {
        {AdPosition::Top_Centered, true, AdPosition::Bottom_Centered},
        {AdPosition::Bottom_Centered, true, AdPosition::Bottom_Centered},
        {AdPosition::Top_Left, true, AdPosition::Bottom_Left},
        {AdPosition::Top_Right, true, AdPosition::Bottom_Right},
        {AdPosition::Bottom_Left, false, AdPosition::Top_Left},
        {AdPosition::Bottom_Right, false, AdPosition::Top_Right},
        {AdPosition::Bottom_Centered, false, AdPosition::Top_Centered},
        {AdPosition::Top_Left, false, AdPosition::Top_Left},
    };
    auto* view = static_cast<engine::RectTransform*>(window->mainScrollRect->gameObject()->transform());
    for (const Case& c : cases) {
        AdsManager::RefreshSmallBanner(c.from, {0, 0});
        window->MoveBannerTopBot(c.bottom);
        EXPECT_EQ(AdsManager::GetAdPos(), c.to) << engine::EnumName(c.from) << " " << c.bottom;
        if (c.from != c.to) {
            EXPECT_EQ(view->anchorMax().y, c.bottom ? 1.f : 0.83f) << engine::EnumName(c.from);
        }
    }
}

TEST_F(HiddenWindowTest, WaterfallTogglesReplaceEachOtherThenShowEmptyMediation) {
    AddStatus(AdType::Small, "Banner_1");
    AddStatus(AdType::Interstitial, "Inter_1");
    AddStatus(AdType::Interstitial, "Inter_2");
    backEnd->orders[AdType::Small] = {"Banner_1"};
    backEnd->orders[AdType::Interstitial] = {"Inter_1", "Inter_2"};
    Open();

    window->mediationToggles[0]->isOn(true);
    EXPECT_EQ(Header(), "Small Ad");
    ASSERT_NE(engine::GameObject::Find("AdsSmall"), nullptr);
    window->mediationToggles[1]->isOn(true);
    Step(1);
    EXPECT_EQ(Header(), "Interstitial Ad");
    EXPECT_FALSE(window->mediationToggles[0]->isOn());
    EXPECT_EQ(engine::GameObject::Find("AdsSmall"), nullptr);
    ASSERT_NE(window->targetMediation, nullptr);
    EXPECT_EQ(window->targetMediation->identifiers, (std::vector<std::string>{"Inter_1", "Inter_2"}));
    EXPECT_EQ(window->mainContentTran->sizeDelta().y, window->mediationPosition + 2 * 56);

    window->mediationToggles[1]->isOn(false);
    EXPECT_EQ(Header(), "Empty Mediation");
    EXPECT_EQ(window->targetMediation, nullptr);
    EXPECT_EQ(window->mainContentTran->sizeDelta().y, window->mediationPosition);

    // A type without slots shows no list.
    window->mediationToggles[2]->isOn(true);
    EXPECT_EQ(Header(), "Empty Mediation");
    EXPECT_EQ(window->targetMediation, nullptr);
}

TEST_F(HiddenWindowTest, RowsFollowTheStatusListAndShowAQuestionMarkPastTheOrder) {
    auto first = AddStatus(AdType::Rewarded, "A");
    AddStatus(AdType::Rewarded, "B");
    AddStatus(AdType::Rewarded, "C");
    backEnd->orders[AdType::Rewarded] = {"A"};
    Open();
    window->mediationToggles[2]->isOn(true);
    ASSERT_NE(window->targetMediation, nullptr);
    EXPECT_EQ(window->targetMediation->identifiers, (std::vector<std::string>{"A", "?", "?"}));
    EXPECT_EQ(Row(2), "<color=#ff0000ff>3. ?</color>()");

    window->targetMediation->TogleIgnoreMode(0);
    window->targetMediation->TogleIgnoreMode(3);
    window->targetMediation->TogleIgnoreMode(-1);
    EXPECT_EQ(first->toggles, 1);
}

TEST_F(HiddenWindowTest, StatusEventsUpdateTheirRowAndAnUnknownSlotOrANewOrderRebuildsTheList) {
    auto a = AddStatus(AdType::Interstitial, "A");
    AddStatus(AdType::Interstitial, "B");
    backEnd->orders[AdType::Interstitial] = {"A", "B"};
    Open();
    window->mediationToggles[1]->isOn(true);
    const auto* built = window->targetMediation.get();

    a->ready = true;
    AdsManager::ChangeAdStatus(*a);
    EXPECT_EQ(window->targetMediation.get(), built);
    EXPECT_EQ(Row(0), "<color=#008000ff>1. A</color>()");

    FakeStatus other(AdType::Small, "Z");
    AdsManager::ChangeAdStatus(other); // another type: ignored
    EXPECT_EQ(window->targetMediation.get(), built);

    // A slot the list does not show: the list is built again and shows it.
    auto unknown = AddStatus(AdType::Interstitial, "Z");
    backEnd->orders[AdType::Interstitial] = {"A", "B", "Z"};
    AdsManager::ChangeAdStatus(*unknown);
    ASSERT_NE(window->targetMediation, nullptr);
    EXPECT_EQ(window->targetMediation->identifiers, (std::vector<std::string>{"A", "B", "Z"}));
    EXPECT_EQ(window->targetMediation->elements.size(), 3u);
    EXPECT_EQ(Row(0), "<color=#008000ff>1. A</color>()");

    // A new order shows at the next refresh, ten seconds after the last build.
    backEnd->orders[AdType::Interstitial] = {"B", "A", "Z"};
    StepSeconds(9);
    EXPECT_EQ(window->targetMediation->identifiers, (std::vector<std::string>{"A", "B", "Z"}));
    StepSeconds(1.2);
    EXPECT_EQ(window->targetMediation->identifiers, (std::vector<std::string>{"B", "A", "Z"}));
    EXPECT_TRUE(window->mediationToggles[1]->isOn());
}

TEST_F(HiddenWindowTest, AStatusEventAfterTheWindowWasLeftUnsubscribes) {
    AddStatus(AdType::Small, "A");
    backEnd->orders[AdType::Small] = {"A"};
    Open();
    window->mediationToggles[0]->isOn(true);
    EXPECT_TRUE(AdsManager::HasStatusHandlers());
    engine::Object::Destroy(window->baseObject->transform()->parent()->gameObject());
    Step(1);
    FakeStatus s(AdType::Small, "A");
    AdsManager::ChangeAdStatus(s);
    EXPECT_FALSE(AdsManager::HasStatusHandlers());
}

TEST_F(HiddenWindowTest, TheTestHelperToggleAddsAndRemovesTheOverlay) {
    Open();
    engine::Toggle* helperToggle = nullptr;
    for (auto* t : window->baseObject->GetComponentsInChildren<engine::Toggle>(true))
        if (t->gameObject()->GetComponentInChildren<engine::Text>()->text() == "Test Helper")
            helperToggle = t;
    ASSERT_NE(helperToggle, nullptr);
    helperToggle->isOn(true);
    auto* container = KWB::ServiceContainer::container();
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->GetComponent<HiddenInformation::TestHelper>(), nullptr);
    helperToggle->isOn(false);
    Step(1);
    EXPECT_EQ(container->GetComponent<HiddenInformation::TestHelper>(), nullptr);
}

TEST_F(HiddenWindowTest, CloseLogsOnRemoveAndLoadsTheWayBack) {
    AddStatus(AdType::Small, "A");
    window = std::make_unique<Window>("MainMenu");
    Step(4);
    window->mediationToggles[0]->isOn(true);
    window->CloseWindow();
    EXPECT_TRUE(logged("OnRemove"));
    EXPECT_FALSE(AdsManager::HasStatusHandlers());
    Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_FALSE(window->baseObject.alive());
}

TEST_F(HiddenWindowTest, StatusInfoIsColouredByState) {
    struct Case {
        AdStatus state;
        bool ready;
        std::string error, text;
    };
    const Case cases[] = {
        {AdStatus::Pending, false, "", "<color=#646464ff>2. Net</color>:Pending(v1)"},
        {AdStatus::InitFailed, true, "", "<color=#646464ff>2. Net</color>:InitFailed(v1)"},
        {AdStatus::FirstStart, false, "", "<color=#646464ff>2. Net</color>:FirstStart(v1)"},
        {AdStatus::Idle, true, "", "<color=#008000ff>2. Net</color>(v1)"},
        {AdStatus::Loading, false, "", "<color=#ff0000ff>2. Net</color>:Loading(v1)"},
        {AdStatus::Error, false, "no\r\nfill\n", "<color=#ff0000ff>2. Net</color>:Error(v1)[nofill]"},
    };
    for (const Case& c : cases) {
        FakeStatus s(AdType::Small, "ignored", c.state, c.ready);
        s.info = "v1";
        s.error = c.error;
        EXPECT_EQ(Window::GetStatusInfo(&s, 1, "Net"), c.text);
    }
    EXPECT_EQ(Window::GetStatusInfo(nullptr, 0, "Net"), "<color=#646464ff>1. Net</color>:Pending");
}

TEST_F(HiddenWindowTest, ARefusedRewardedShowKeepsTheWindowAndTheLastLine) {
    Open();
    backEnd->acceptShows = false;
    window->OnShowRewarded();
    Step(2);
    EXPECT_TRUE(window->baseObject->activeSelf());
    EXPECT_EQ(window->lastRewardedInfo->text(), "Last Rewarded: ");

    backEnd->acceptShows = true;
    window->OnShowInterstitial();
    EXPECT_FALSE(window->baseObject->activeSelf());
    KWB::ADS::Core::AdsInterop::InterstitialClosed();
    EXPECT_TRUE(window->baseObject->activeSelf());
}

} // namespace
