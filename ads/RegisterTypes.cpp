#include "ads/RegisterTypes.h"

#include "ads/mediation/AdNetwork.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsProviderNetAttribute.h"
#include "ads/mediation/AdsSettingsData.h"
#include "ads/mediation/BannerPannelCollider.h"
#include "ads/mediation/DummyProvider.h"
#include "ads/mediation/MediationInfo.h"
#include "ads/popularity/PopularityRating.h"
#include "ads/promo/PromoModule.h"
#include "ads/rateme/CloseButton.h"
#include "ads/rateme/PanelScript.h"
#include "ads/rateme/RateButtonScript.h"
#include "ads/rateme/StarScript.h"
#include "ads/rateme/TextScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SettingsAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/RegisterTypes.h"
#include "framework/core/StartupHooks.h"

namespace KWB::ADS {

void RegisterTypes() {
    static const char once = 0;
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    KWB::RegisterTypes();
    using Core::AdsSettingsData;
    using engine::TypeRegistry;
    using Mediation::MediationInfo;

    TypeRegistry::Record<MediationInfo>("MediationInfo")
        .Field("net", &MediationInfo::net)
        .Field("label", &MediationInfo::label_)
        .Field("settings", &MediationInfo::settings)
        .Field("lvl", &MediationInfo::lvl_)
        .Field("load_mode", &MediationInfo::load_mode)
        .Field("blacklist_os", &MediationInfo::blacklist_os);
    TypeRegistry::Record<AdsSettingsData>("AdsSettingsData")
        .Field("Banner", &AdsSettingsData::Banner)
        .Field("Interstitial", &AdsSettingsData::Interstitial)
        .Field("Rewarded", &AdsSettingsData::Rewarded)
        .Property("providers", &AdsSettingsData::GetProvidersField, &AdsSettingsData::SetProvidersField)
        .Field("Location", &AdsSettingsData::Location)
        .Field("admob_app_id", &AdsSettingsData::admob_app_id)
        .Field("applovin_app_id", &AdsSettingsData::applovin_app_id)
        .Field("ironsource_app_id", &AdsSettingsData::ironsource_app_id)
        .Field("target_ad_root", &AdsSettingsData::target_ad_root)
        .Field("allow_endless", &AdsSettingsData::allow_endless)
        .Field("children_tagged", &AdsSettingsData::children_tagged)
        .Field("for_families", &AdsSettingsData::for_families)
        .Field("ratingFilter", &AdsSettingsData::ratingFilter)
        .Field("ask_consent", &AdsSettingsData::ask_consent)
        .Field("analyticsCollection", &AdsSettingsData::analyticsCollection)
        .Field("debugMode", &AdsSettingsData::debugMode)
        .Field("interstitial_delay", &AdsSettingsData::interstitial_delay)
        .Field("banner_refresh", &AdsSettingsData::banner_refresh)
        .Field("loadingMode", &AdsSettingsData::loadingMode)
        .Field("banner_size", &AdsSettingsData::banner_size);
    engine::RegisterSettingsAsset<AdsSettingsData>();

    using Mediation::DummyProvider;
    TypeRegistry::Component<DummyProvider>("DummyProvider")
        .Base<engine::Behaviour>()
        .Field("fail_percent", &DummyProvider::fail_percent)
        .Field("request_delay", &DummyProvider::request_delay);
    using Core::BannerPannelCollider;
    TypeRegistry::Component<BannerPannelCollider>("BannerPannelCollider")
        .Base<engine::Behaviour>()
        .Field("margin", &BannerPannelCollider::margin);

    // The rate-me dialog.
    TypeRegistry::Component<RateMePlugin::PanelScript>("PanelScript")
        .Base<engine::Behaviour>()
        .Field("animate", &RateMePlugin::PanelScript::animate)
        .Field("img", &RateMePlugin::PanelScript::img)
        .Field("order", &RateMePlugin::PanelScript::order);
    TypeRegistry::Component<RateMePlugin::StarScript>("StarScript")
        .Base<engine::Behaviour>()
        .Field("positive", &RateMePlugin::StarScript::positive)
        .Field("img", &RateMePlugin::StarScript::img);
    TypeRegistry::Component<RateMePlugin::RateButtonScript>("RateButtonScript")
        .Base<engine::Behaviour>()
        .Field("ignoreStars", &RateMePlugin::RateButtonScript::ignoreStars)
        .Field("animator", &RateMePlugin::RateButtonScript::animator)
        .Field("btn", &RateMePlugin::RateButtonScript::btn);
    TypeRegistry::Component<RateMePlugin::CloseButton>("CloseButton").Base<engine::Behaviour>();
    TypeRegistry::Component<RateMePlugin::TextScript>("TextScript")
        .Base<engine::Behaviour>()
        .Field("txt", &RateMePlugin::TextScript::txt);

    // Provider classes of the waterfall and the networks they serve.
    for (const std::string net : {"", "1", "2", "3"})
        Mediation::AdsProviderNetAttribute::Add(AdNetwork::Dummy + net, false,
                                                "KWB.ADS.Mediation.DummyProvider", &DummyProvider::Create);

    StartupHooks::Add(StartupHooks::Phase::AfterFirstScene, "AdsManager::ForceInitialize",
                      AdsManager::ForceInitialize);
    StartupHooks::Add(StartupHooks::Phase::AfterFirstScene, "PopularityRating::InitDefault",
                      [] { PopularNotify::PopularityRating::InitDefault(); });
    StartupHooks::Add(StartupHooks::Phase::AfterFirstScene, "PromoModule::StaticAwake",
                      PromoPlugin::PromoModule::StaticAwake);
}

} // namespace KWB::ADS
