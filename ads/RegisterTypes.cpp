/*
 * Enters the ads classes in the engine's type registry, with the names under which their fields
 * and methods can be reached. One guarded function runs the framework's registration first, then
 * adds the mediation records and settings asset, the dialog, window and promotion components, and
 * lastly the dummy providers and three start-up hooks. The provider loop ties
 * DummyProvider::Create to AdNetwork::Dummy and to that name with 1, 2 or 3 appended. The quoted
 * names are separate from the C++ identifiers, so renaming a member leaves its registered name as
 * it was.
 */
#include "ads/RegisterTypes.h"

#include "ads/mediation/AdNetwork.h"
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsProviderNetAttribute.h"
#include "ads/mediation/AdsSettingsData.h"
#include "ads/mediation/BannerPannelCollider.h"
#include "ads/mediation/DummyProvider.h"
#include "ads/mediation/MediationInfo.h"
#include "ads/popularity/HomeAdsBox.h"
#include "ads/popularity/HomeAdsChildrenElem.h"
#include "ads/popularity/HomeChildrenBox.h"
#include "ads/popularity/PopularityRating.h"
#include "ads/promo/Linker.h"
#include "ads/promo/PromoModule.h"
#include "ads/rateme/CloseButton.h"
#include "ads/rateme/PanelScript.h"
#include "ads/rateme/RateButtonScript.h"
#include "ads/rateme/StarScript.h"
#include "ads/rateme/TextScript.h"
#include "ads/service_window/HiddenInformation.h"
#include "ads/service_window/PointerClickHandler.h"
#include "ads/service_window/TestHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SettingsAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/RegisterTypes.h"
#include "framework/core/StartupHooks.h"

namespace KWB::ADS {

void RegisterTypes() {
    // Only the address of this static matters: it is the key handed to FirstCallThisStart, and its
    // value is not read here. Being static, it gives the same key on each call; an automatic
    // variable could have another address each time and defeat the guard.
    static const char once = 0;
    // A second call within the same engine start ends here, before anything is registered twice. A
    // plain static flag would stay set for the life of the process and block registration when the
    // engine starts again in it.
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    // The qualification is needed: inside KWB::ADS a bare RegisterTypes() names this very
    // function, whose nested call would end at the guard above and leave the framework's list
    // unregistered.
    KWB::RegisterTypes();
    using Core::AdsSettingsData;
    using engine::TypeRegistry;
    using Mediation::MediationInfo;

    // Records are registered without a Base, unlike the components below. The trailing underscore
    // of label_ and lvl_ is left out of the registered names, so a lookup through the registry has
    // to ask for label and lvl.
    TypeRegistry::Record<MediationInfo>("MediationInfo")
        .Field("net", &MediationInfo::net)
        .Field("label", &MediationInfo::label_)
        .Field("settings", &MediationInfo::settings)
        .Field("lvl", &MediationInfo::lvl_)
        .Field("load_mode", &MediationInfo::load_mode)
        .Field("blacklist_os", &MediationInfo::blacklist_os);
    // Each entry but one binds a data member directly. Access to providers by name runs
    // GetProvidersField or SetProvidersField, so a change to how providers are stored has to keep
    // both functions in step.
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
    // The record above only describes the members; this separate call registers the type as a
    // settings asset, which MediationInfo, a plain record, does not get.
    engine::RegisterSettingsAsset<AdsSettingsData>();

    using Mediation::DummyProvider;
    // This entry covers DummyProvider as a component. Its role as an ad provider is registered in
    // the loop near the end under the longer name KWB.ADS.Mediation.DummyProvider, so renaming the
    // class concerns both strings.
    TypeRegistry::Component<DummyProvider>("DummyProvider")
        .Base<engine::Behaviour>()
        .Field("fail_percent", &DummyProvider::fail_percent)
        .Field("request_delay", &DummyProvider::request_delay);
    using Core::BannerPannelCollider;
    // The compiler does not check the quoted name against the class, so a changed spelling in the
    // string shows up only when a lookup by the old name misses.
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
    // No fields are listed, so this entry gives just the class and its base; a member added to
    // CloseButton needs its own Field call here to be reachable by name.
    TypeRegistry::Component<RateMePlugin::CloseButton>("CloseButton").Base<engine::Behaviour>();
    TypeRegistry::Component<RateMePlugin::TextScript>("TextScript")
        .Base<engine::Behaviour>()
        .Field("txt", &RateMePlugin::TextScript::txt);

    // The service window's tap target.
    TypeRegistry::Component<HiddenInformation>("HiddenInformation")
        .Base<engine::Behaviour>()
        .Field("active", &HiddenInformation::active)
        .Field("clicksInRow", &HiddenInformation::clicksInRow)
        .Method("ClearCountClicks", &HiddenInformation::ClearCountClicks);
    // Its row clicks, apart from the framework's click handler of the same short name, and its overlay.
    TypeRegistry::Component<HiddenInformation::PointerClickHandler>("HiddenInformation.PointerClickHandler")
        .Base<engine::Behaviour>();
    TypeRegistry::Component<HiddenInformation::TestHelper>("HiddenInformation.TestHelper")
        .Base<engine::Behaviour>()
        .Field("open", &HiddenInformation::TestHelper::open);

    // The home-ads box.
    using namespace PopularNotify;
    TypeRegistry::Record<LocalizationAudio>("LocalizationAudio")
        .Field("lang", &LocalizationAudio::lang)
        .Field("clip", &LocalizationAudio::clip);
    // Method entries make member functions reachable by name, so these may have callers that a
    // search for C++ calls does not show. Look for the quoted name too before renaming or removing
    // one.
    TypeRegistry::Component<HomeAdsBox>("HomeAdsBox")
        .Base<engine::Behaviour>()
        .Field("isSimulatedTransition", &HomeAdsBox::isSimulatedTransition)
        .Field("animator", &HomeAdsBox::animator)
        .Field("homeChildrenBox", &HomeAdsBox::homeChildrenBox)
        .Field("confettiClickBox", &HomeAdsBox::confettiClickBox)
        .Field("confettiOpenBox", &HomeAdsBox::confettiOpenBox)
        .Field("musicVolume", &HomeAdsBox::musicVolume)
        .Field("musicClip", &HomeAdsBox::musicClip)
        .Field("openBoxClip", &HomeAdsBox::openBoxClip)
        .Field("fireworksClip", &HomeAdsBox::fireworksClip)
        .Method("TryOpenBox", &HomeAdsBox::TryOpenBox)
        .Method("SwitchToNextScene", &HomeAdsBox::SwitchToNextScene)
        .Method("PlayFireworksSound", &HomeAdsBox::PlayFireworksSound)
        .Method("AfterOpenChildrenAds", &HomeAdsBox::AfterOpenChildrenAds)
        .Method("Show", &HomeAdsBox::Show)
        .Method("Hide", &HomeAdsBox::Hide)
        .Method("ShowErrorReadyPanel", &HomeAdsBox::ShowErrorReadyPanel);
    TypeRegistry::Component<HomeChildrenBox>("HomeChildrenBox")
        .Base<engine::Behaviour>()
        .Field("adsBox", &HomeChildrenBox::adsBox)
        .Field("elementTemplate", &HomeChildrenBox::elementTemplate)
        .Field("blocker", &HomeChildrenBox::blocker)
        .Field("gamesContainer", &HomeChildrenBox::gamesContainer)
        .Field("gorvoLogo", &HomeChildrenBox::gorvoLogo)
        .Field("otherLogo", &HomeChildrenBox::otherLogo)
        .Field("openSprite", &HomeChildrenBox::openSprite)
        .Field("soundsOnShowIcons", &HomeChildrenBox::soundsOnShowIcons)
        .Method("InitAds", &HomeChildrenBox::InitAds)
        .Method("Show", &HomeChildrenBox::Show)
        .Method("UnlockItems", &HomeChildrenBox::UnlockItems)
        .Method("SkipShow", &HomeChildrenBox::SkipShow);
    TypeRegistry::Component<HomeAdsChildrenElem>("HomeAdsChildrenElem")
        .Base<engine::Behaviour>()
        .Field("gameIcon", &HomeAdsChildrenElem::gameIcon)
        .Field("panelIcon", &HomeAdsChildrenElem::panelIcon)
        .Field("glassIcon", &HomeAdsChildrenElem::glassIcon)
        .Field("marketIcon", &HomeAdsChildrenElem::marketIcon)
        .Field("contentGroup", &HomeAdsChildrenElem::contentGroup)
        .Field("lightParticle", &HomeAdsChildrenElem::lightParticle)
        .Field("button", &HomeAdsChildrenElem::button)
        .Method("OnPointerClick", &HomeAdsChildrenElem::OnPointerClick);

    // The promotion carousel, and the scene-data subclasses of its widgets.
    using namespace PromoPlugin;
    // The names carry the namespace because KWB::Linker has classes with the same short names,
    // registered further down; PromoUI alone would stand for two types.
    TypeRegistry::Component<PromoUI>("PromoPlugin.PromoUI")
        .Base<engine::Behaviour>()
        .Field("viewOrder", &PromoUI::viewOrder)
        .Method("ProcessItemsQueue", &PromoUI::ProcessItemsQueue);
    // Only what the subclass adds is listed. viewOrder and ProcessItemsQueue stay with the PromoUI
    // entry, to which Base links this one.
    TypeRegistry::Component<PromoAnimatedUI>("PromoPlugin.PromoAnimatedUI")
        .Base<PromoUI>()
        .Field("use_swipe", &PromoAnimatedUI::use_swipe)
        .Field("scroller", &PromoAnimatedUI::scroller);
    TypeRegistry::Component<MovableObject>("PromoPlugin.MovableObject")
        .Base<engine::Behaviour>()
        .Field("direction", &MovableObject::direction)
        .Field("obj", &MovableObject::obj)
        .Field("mask", &MovableObject::mask)
        .Field("acceleration", &MovableObject::acceleration);
    TypeRegistry::Component<MovableIcon>("PromoPlugin.MovableIcon").Base<MovableObject>();
    TypeRegistry::Component<PromoButton>("PromoPlugin.PromoButton")
        .Base<engine::Behaviour>()
        .Field("img", &PromoButton::img)
        .Method("Action", &PromoButton::Action);
    TypeRegistry::Component<RotatableObject>("PromoPlugin.RotatableObject")
        .Base<engine::Behaviour>()
        .Field("speed", &RotatableObject::speed)
        .Field("acceleration", &RotatableObject::acceleration);
    // The unqualified PromoUI in Base is the PromoPlugin class, found through the using directive.
    // The KWB::Linker class has to be spelled out in full; without that, the type would be given
    // as its own base.
    TypeRegistry::Component<KWB::Linker::PromoUI>("KWB.Linker.PromoUI").Base<PromoUI>();
    TypeRegistry::Component<KWB::Linker::PromoAnimatedUI>("KWB.Linker.PromoAnimatedUI")
        .Base<PromoAnimatedUI>();
    TypeRegistry::Component<KWB::Linker::MovableObject>("KWB.Linker.MovableObject").Base<MovableObject>();
    // The chain runs from KWB.Linker.MovableIcon to PromoPlugin.MovableIcon,
    // PromoPlugin.MovableObject and then Behaviour. It does not pass through
    // KWB.Linker.MovableObject.
    TypeRegistry::Component<KWB::Linker::MovableIcon>("KWB.Linker.MovableIcon").Base<MovableIcon>();
    TypeRegistry::Component<KWB::Linker::PromoButton>("KWB.Linker.PromoButton").Base<PromoButton>();
    // This class lives in PromoPlugin::Linker, not in KWB::Linker like the five before it, and its
    // registered name follows that.
    TypeRegistry::Component<PromoPlugin::Linker::RotatableObject>("PromoPlugin.Linker.RotatableObject")
        .Base<RotatableObject>();

    // Provider classes of the waterfall and the networks they serve.
    for (const std::string net : {"", "1", "2", "3"})
        Mediation::AdsProviderNetAttribute::Add(AdNetwork::Dummy + net, false,
                                                "KWB.ADS.Mediation.DummyProvider", &DummyProvider::Create);

    // The three hooks ask for the AfterFirstScene phase, so their work is left to that phase and
    // is not part of registration. The string labels the hook; the function beside it is what
    // runs.
    StartupHooks::Add(StartupHooks::Phase::AfterFirstScene, "AdsManager::ForceInitialize",
                      AdsManager::ForceInitialize);
    // The lambda calls InitDefault without arguments and discards any result, which gives the hook
    // a plain callable without parameters whatever the function's own signature is.
    StartupHooks::Add(StartupHooks::Phase::AfterFirstScene, "PopularityRating::InitDefault",
                      [] { PopularNotify::PopularityRating::InitDefault(); });
    StartupHooks::Add(StartupHooks::Phase::AfterFirstScene, "PromoModule::StaticAwake",
                      PromoPlugin::PromoModule::StaticAwake);
}

} // namespace KWB::ADS
