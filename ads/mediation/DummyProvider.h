#pragma once
// The test provider of the waterfall for the networks "Dummy" and "Dummy1" to "Dummy3": it starts at once,
// answers each request after `request_delay` seconds of real time (failing with "No Fill" at the chance
// `fail_percent`), and draws each shown ad in the immediate-mode pass: an interstitial is a button over the
// whole screen that closes it, a rewarded ad an upper half that closes it without reward and a lower half
// that completes it, a banner a preview at its place. Each provider object lives until the application ends.
#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/EditorBannerUtils.h"
#include "ads/mediation/IAdProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KWB::ADS::Mediation {

class DummyProvider : public engine::Behaviour,
                      public IAdProvider,
                      public AdsSettings::IOptionsListener,
                      public AdsSettings::Content::IListener {
public:
    /// Label, network, provider and visibility of a test slot.
    template <class Base> class Slot : public Base {
    public:
        std::string label;
        std::string net;
        engine::Ref<DummyProvider> provider;
        bool visible = false;

        Slot(const IMediationInfo& info, DummyProvider* owner)
            : label(info.label()), net(info.network()), provider(owner) {}
        std::string GetMediationInfo() override { return {}; }
        std::string GetNetwork() override { return net; }

    protected:
        std::string StartRequest() {
            if (!provider) return "Provider not found";
            provider->StartRequestDelay(*this);
            return {};
        }
    };

    class BannerAgent : public Slot<AdBannerOrientationAgent> {
    public:
        /// The last show and hide (the call and its frame), for inspection only.
        std::string lastShowCall;
        std::string lastHideCall;

        using Slot::Slot;
        std::string RequestAd() override;
        void ShowAd() override;
        void HideAd() override;
        void OnOrientationChanged() override;
    };

    /// Interstitial and rewarded slots: shown, they report the show at once.
    class FullScreenAgent : public Slot<AdAgent> {
    public:
        using Slot::Slot;
        std::string RequestAd() override { return StartRequest(); }
        void ShowAd() override;
    };
    class InterstitialAgent : public FullScreenAgent {
    public:
        using FullScreenAgent::FullScreenAgent;
    };
    class RewardedAgent : public FullScreenAgent {
    public:
        using FullScreenAgent::FullScreenAgent;
    };

    float fail_percent = 0;
    float request_delay = 0;
    std::vector<std::shared_ptr<BannerAgent>> banners;
    std::vector<std::shared_ptr<InterstitialAgent>> interstitials;
    std::vector<std::shared_ptr<RewardedAgent>> rewardeds;
    std::shared_ptr<IAdProviderListener> listener;
    std::optional<engine::GUIStyle> btnStyle;
    Core::EditorBannerUtils bannerUtils;

    /// The factory: a new provider on a persistent object "[Editor] Ads Provider" (not owned by the result).
    static std::shared_ptr<IAdProvider> Create();

    void PrepareSettings(const IMediationInfo&) override {}
    void InitMain(std::shared_ptr<IAdProviderListener> adListener) override;
    std::shared_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
    std::shared_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
    std::shared_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;
    /// The simulated answer to a request of `agent`.
    void StartRequestDelay(AdAgent& agent);

    void OnConsentChanged(bool consent) override;
    void OnNativeDebugChanged(bool debug) override;
    void OnMuteAdSoundsChanged(bool muted) override;
    void OnTaggedForChildrenChanged(bool forChildren) override;
    void OnDesignedForFamiliesChanged(bool forFamilies) override;
    void OnRatingFilterChanged(ContentRating rating) override;

    void OnGUI() override;
    void OnDestroy() override;

private:
    void Tell(const std::string& text);
};

} // namespace KWB::ADS::Mediation
