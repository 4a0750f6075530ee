#pragma once
// A back-end with scripted status lists and orders per ad type, for the service window's tests.
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/IAdStatus.h"
#include "ads/mediation/IMediationInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/IAdsInternalManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace service_window_test {

using KWB::ADS::AdType;
using KWB::ADS::Core::AdStatus;

struct FakeStatus : KWB::ADS::IAdStatus {
    AdType type = AdType::Small;
    AdStatus state = AdStatus::Idle;
    std::string id, info, error;
    bool ready = false;
    int toggles = 0;
    FakeStatus(AdType t, std::string i, AdStatus s = AdStatus::Idle, bool r = false)
        : type(t), state(s), id(std::move(i)), ready(r) {}
    AdType GetAdType() override { return type; }
    AdStatus status() override { return state; }
    std::string GetIdentifier() override { return id; }
    std::string GetNetwork() override { return id; }
    std::string GetMediationInfo() override { return info; }
    std::string GetError() override { return error; }
    bool IsReady() override { return ready; }
    void ToggleIgnoreMode() override { ++toggles; }
    std::string GetLoadingMode() override { return {}; }
};

struct FakeInfo : KWB::ADS::IMediationInfo {
    std::string name;
    explicit FakeInfo(std::string n) : name(std::move(n)) {}
    std::string network() const override { return name; }
    std::string label() const override { return {}; }
    std::string arguments() const override { return {}; }
    std::string identifier() const override { return name; }
    int lvl() const override { return 0; }
    void SetLoadingModeDefault(KWB::ADS::Mediation::LoadingNetMode) override {}
    bool IsDemo() const override { return false; }
};

struct FakeBackEnd : KWB::ADS::Core::IAdsManager, KWB::ADS::Core::IAdsInternalManager {
    std::map<AdType, std::vector<std::shared_ptr<KWB::ADS::IAdStatus>>> statuses;
    std::map<AdType, std::vector<std::string>> orders;
    bool acceptShows = true;
    bool ShowAd(AdType, const std::string&) override { return acceptShows; }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType) override { return acceptShows; }
    bool IsEnabled(AdType) override { return true; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
    std::string GetInfoLastActiveAd(AdType) override { return {}; }
    std::vector<std::shared_ptr<KWB::ADS::IAdStatus>> GetAdMediationStatus(AdType t) override {
        return statuses[t];
    }
    std::vector<std::shared_ptr<KWB::ADS::IMediationInfo>> GetAdMediationOrder(AdType t) override {
        std::vector<std::shared_ptr<KWB::ADS::IMediationInfo>> list;
        for (const auto& n : orders[t])
            list.push_back(std::make_shared<FakeInfo>(n));
        return list;
    }
};

class ServiceWindowFixture : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<FakeBackEnd> backEnd = std::make_shared<FakeBackEnd>();

    void SetUp() override {
        EngineFixture::SetUp();
        Fresh();
    }
    /// A fresh engine over the game's data with an active scene "Menu" and the fake back-end.
    virtual void Fresh() {
        RestartWith(sourceAssets());
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Menu"));
        backEnd = std::make_shared<FakeBackEnd>();
        KWB::ADS::Core::AdsInterop::manager = backEnd;
    }
};

} // namespace service_window_test
