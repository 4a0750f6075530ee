/*
 * Drives the mediation code through fakes it can be asked about afterwards. SetUp installs a new
 * MediationManager and registers one FakeProvider for two network names; Build then parses the
 * order and has the manager create or update its providers from it. When the provider is started
 * it keeps the listener, and when it is asked for slots it hands them out and keeps a shared
 * reference to them. Tests therefore reach the same slot from two sides, through the provider's
 * vectors or through the manager's status list with SlotAt and StateAt.
 */
#pragma once
// Shared set-up of the waterfall tests: a recording provider for the network "Fake" (and any other name it is
// registered for), slots whose loads the test reports by hand, and a fixture that installs the in-process
// back-end and builds it from an order written in JSON.
#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/AdBaseManager.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsProviderNetAttribute.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/IAdProvider.h"
#include "ads/mediation/MediationManager.h"
#include "ads/mediation/NetworkWrapper.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace waterfall_test {

using KWB::ADS::AdPosition;
using KWB::ADS::AdSize;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdStatus;
using KWB::ADS::Core::MediationManager;
using KWB::ADS::Mediation::AdAgent;

/// A slot that records requests and shows; the test reports its loads.
template <class Base> class FakeSlotOf : public Base {
public:
    std::string net;
    std::string requestAnswer; // empty: accepted
    bool throwOnShow = false;
    bool throwOnRequest = false;
    // True after a show that did not throw; FakeBanner::HideAd sets it back.
    bool shown = false;
    int requests = 0;
    int shows = 0;
    int hides = 0;

    std::string GetMediationInfo() override { return "fake"; }
    std::string GetNetwork() override { return net; }
    // The request is counted before the throw, so a request that breaks still shows up in
    // requests.
    std::string RequestAd() override {
        ++requests;
        if (throwOnRequest) throw std::runtime_error("request broke");
        // The check is made at compile time: for a base that is not a banner the two assignments
        // are discarded, so AdAgent needs no loadedPosition or loadedSize.
        if constexpr (std::is_base_of_v<KWB::ADS::Mediation::AdBannerAgent, Base>) {
            this->loadedPosition = this->GetPosition();
            this->loadedSize = this->GetSize();
        }
        return requestAnswer;
    }
    void ShowAd() override {
        // Counted first as well: after a throwing show, shows has grown while shown keeps its old
        // value.
        ++shows;
        if (throwOnShow) throw std::runtime_error("show broke");
        shown = true;
    }
};
using FakeSlot = FakeSlotOf<AdAgent>;
class FakeBanner : public FakeSlotOf<KWB::ADS::Mediation::AdBannerAgent> {
public:
    void HideAd() override {
        ++hides;
        shown = false;
    }
};

/// A provider that starts at once (or when told) and hands out recording slots.
class FakeProvider : public KWB::ADS::Mediation::IAdProvider {
public:
    // When false, InitMain keeps the listener and returns; the test then calls
    // listener->OnInitializeDone() itself to finish the start.
    bool startAtOnce = true;
    bool throwOnStart = false;
    bool noInterstitials = false;
    std::shared_ptr<KWB::ADS::Mediation::IAdProviderListener> listener;
    std::vector<std::shared_ptr<FakeSlot>> slots;
    std::vector<std::shared_ptr<FakeBanner>> banners;
    int starts = 0;

    void PrepareSettings(const KWB::ADS::IMediationInfo&) override {}
    void InitMain(std::shared_ptr<KWB::ADS::Mediation::IAdProviderListener> l) override {
        ++starts;
        // Thrown before the listener is stored, so a first start that breaks leaves listener null
        // while starts is already 1.
        if (throwOnStart) throw std::runtime_error("start broke");
        listener = std::move(l);
        if (startAtOnce) listener->OnInitializeDone();
    }
    std::shared_ptr<KWB::ADS::Mediation::AdBannerAgent>
    InitBanner(const KWB::ADS::IMediationInfo& info) override {
        auto b = std::make_shared<FakeBanner>();
        b->net = info.network();
        banners.push_back(b);
        return b;
    }
    std::shared_ptr<AdAgent> InitInterstitial(const KWB::ADS::IMediationInfo& info) override {
        // A refused interstitial gives null and adds nothing to slots, so the indexes there count
        // just the slots really handed out.
        if (noInterstitials) return nullptr;
        return Make(info);
    }
    std::shared_ptr<AdAgent> InitRewarded(const KWB::ADS::IMediationInfo& info) override {
        return Make(info);
    }

private:
    // Interstitial and rewarded slots share one vector in the order of creation; banners have
    // their own.
    std::shared_ptr<AdAgent> Make(const KWB::ADS::IMediationInfo& info) {
        auto s = std::make_shared<FakeSlot>();
        s->net = info.network();
        slots.push_back(s);
        return s;
    }
};

class WaterfallFixture : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();

    void SetUp() override {
        EngineFixture::SetUp();
        Install();
    }
    void TearDown() override {
        engine::Reachability::ClearOverride();
        EngineFixture::TearDown();
    }
    void Install() {
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // A new manager per test, so no waterfall is carried over from the test before.
        KWB::ADS::Core::AdsInterop::manager = std::make_shared<MediationManager>();
        KWB::ADS::AdsSettings::settings()->debugMode = true;
        // Both names return the same provider object, captured by value. Its starts, slots and
        // banners therefore add up over the two networks, and net tells the slots apart.
        for (const char* net : {"Fake", "Fake2"})
            KWB::ADS::Mediation::AdsProviderNetAttribute::Add(net, false, "FakeProvider",
                                                              [p = provider] { return p; });
    }
    /// Builds the waterfall from an order's JSON (the settings asset's field names).
    void Build(const std::string& json) {
        auto data = std::make_shared<KWB::ADS::Core::AdsSettingsData>();
        // A failed assertion leaves Build but not the test that called it; the JSON is printed to
        // show which order was refused.
        ASSERT_TRUE(data->Overwrite(json)) << json;
        data->debugMode = true;
        MediationManager::CreateOrUpdateProviders(data);
    }
    static std::shared_ptr<KWB::ADS::Core::AdBaseManager> Manager(AdType t) {
        return MediationManager::GetManager(t);
    }
    // Counts from 0 in the manager's status list. Gives null when there is no manager for the type
    // or the index is past the end; the pointer is borrowed and lasts as long as the manager holds
    // the slot.
    static AdAgent* SlotAt(AdType t, int i) {
        auto m = Manager(t);
        return m && i < static_cast<int>(m->status.size()) ? m->status[static_cast<std::size_t>(i)].get()
                                                           : nullptr;
    }
    static AdStatus StateAt(AdType t, int i) {
        AdAgent* a = SlotAt(t, i);
        // 255 stands for "no slot here", so a comparison in a test fails with a readable value
        // instead of following a null pointer.
        return a ? a->currStatus : static_cast<AdStatus>(255);
    }
};

} // namespace waterfall_test
