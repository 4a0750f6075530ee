/*
 * Sets up the framework for one engine start: it registers the engine modules, then the
 * framework's records and components by name, then joins the core to the scene loader and ads, and
 * last adds the start-up hooks. RegisterTypes is the entry point and lets only the first call of a
 * start through, since the later steps subscribe to events and add hooks. Records describe plain
 * data such as settings, components describe behaviours, and a derived type lists only what it
 * adds to its base.
 */
#include "framework/RegisterTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/SettingsAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/modules/RegisterModules.h"
#include "framework/audio/AudioToggle.h"
#include "framework/audio/ButtonClickSound.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/AnalyticsEngineLog.h"
#include "framework/bridges/AnalyticsServiceLog.h"
#include "framework/bridges/CheckVersionModule.h"
#include "framework/bridges/NoInternetPlug.h"
#include "framework/bridges/NotificationBuilder.h"
#include "framework/bridges/UpdateAppButton.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ExternalLinkComponent.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/KWBSettingsData.h"
#include "framework/core/KeyListener.h"
#include "framework/core/Linker.h"
#include "framework/core/MainThreadDispatcher.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/OrientationMonitor.h"
#include "framework/core/PauseManager.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/StartupHooks.h"
#include "framework/core/TweenInit.h"
#include "framework/localization/InitLocalization.h"
#include "framework/scenes/LoadingIndicator.h"
#include "framework/scenes/LoadingPercent.h"
#include "framework/scenes/LoadingProgressRect.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/tutorial/Finger.h"
#include "framework/ui/Alignment.h"
#include "framework/ui/DestroyWithDelay.h"
#include "framework/ui/EndlessRotation.h"
#include "framework/ui/ObsoletedPrefabComponent.h"
#include "framework/ui/OpenURL.h"
#include "framework/ui/PauseButton.h"
#include "framework/ui/PauseToggleButton.h"
#include "framework/ui/PointerClickHandler.h"
#include "framework/ui/RegisterPanelTypes.h"
#include "framework/ui/SmartAspectRatio.h"
#include "framework/ui/ToggleButton.h"

namespace KWB {

namespace {
// The core's links to the scene loader and the ads facade, which sit beside it.
void linkCore() {
    // Hands over the function itself, not its present answer, so KeyListener can ask for the
    // loading state at any later moment.
    KeyListener::SetTransitionQuery(&SceneManagement::SceneLoaderBase::IsLoadingLevel);
    using ADS::Core::AdsInterop;
    // The first function answers whether an ad covers the game, and either kind is enough. The
    // second receives PauseManager's two callbacks and attaches them to the ad events. Neither
    // captures anything, so nothing here has to outlive the call.
    PauseManager::LinkAds({[] { return AdsInterop::interstitial_shown() || AdsInterop::rewarded_shown(); },
                           [](void (*shown)(), void (*closed)()) {
                               // Both kinds of ad get the same callback, so PauseManager cannot
                               // tell from the call which kind was shown.
                               AdsInterop::OnInterstitialShown += shown;
                               AdsInterop::OnRewardedShown += shown;
                               // The closing events mirror the two above; a kind of ad added to
                               // one pair has to be added to the other and to the query, or its
                               // opening would have no matching close.
                               AdsInterop::OnInterstitialClosed += closed;
                               AdsInterop::OnRewardedClosed += closed;
                           }});
}

// The start-up hooks, in declaration order.
void registerStartupHooks() {
    using Phase = StartupHooks::Phase;
    // The functions are passed, not called, here. The text beside each one repeats its qualified
    // name and has to be kept in step by hand when a hook is renamed.
    StartupHooks::Add(Phase::BeforeFirstScene, "NextFrameCall::StaticAwake", NextFrameCall::StaticAwake);
    StartupHooks::Add(Phase::BeforeFirstScene, "AnalyticsEngineLog::Subscrbe",
                      AnalyticsLog::AnalyticsEngineLog::Subscrbe);
    // The two analytics logs start in different phases: the engine log before the first scene, the
    // service log after it.
    StartupHooks::Add(Phase::AfterFirstScene, "AnalyticsServiceLog::Subscribe",
                      AnalyticsLog::AnalyticsServiceLog::Subscribe);
    // By now linkCore has already given PauseManager its ad functions, because RegisterTypes calls
    // it before this function.
    StartupHooks::Add(Phase::AfterFirstScene, "PauseManager::StaticAwake", PauseManager::StaticAwake);
    StartupHooks::Add(Phase::AfterFirstScene, "CheckVersionModule::StaticAwake",
                      CheckVersionModule::StaticAwake);
    StartupHooks::Add(Phase::AfterFirstScene, "InitLocalization::Init", Localization::InitLocalization::Init);
    StartupHooks::Add(Phase::AfterFirstScene, "TweenInit::InitDefault", TweenInit::InitDefault);
    // Added last of the six hooks in this phase; a new hook's place in this list is its place in
    // the declaration order.
    StartupHooks::Add(Phase::AfterFirstScene, "SceneLoaderBase::StaticAwake",
                      SceneManagement::SceneLoaderBase::StaticAwake);
}
} // namespace

// Must run before code that looks up the names registered here. Calling it again within the same
// start does nothing.
void RegisterTypes() {
    // Only the address of this variable matters, as the key for this call site; its value is not
    // read here. It has to be static, since a local variable could have another address at each
    // call.
    static const char once = 0;
    // Without this return a second call would attach PauseManager's callbacks and add the start-up
    // hooks again.
    if (!engine::Engine::FirstCallThisStart(&once)) return;
    // Comes before the framework's own types, which name engine::Behaviour as their base.
    engine::RegisterModules();
    using engine::TypeRegistry;
    // Done here directly rather than in a hook, so it comes before NextFrameCall::StaticAwake,
    // which is only added at the end of this function.
    NextFrameCall::BindMainThread();

    TypeRegistry::Record<PathInfo>("PathInfo")
        .Field("prefix", &PathInfo::prefix)
        .Field("postfix", &PathInfo::postfix);
    // The name drops the namespace Audio, as most names below do; two types with the same short
    // name would therefore need a longer one.
    TypeRegistry::Record<Audio::AudioGroupSettings>("AudioGroupSettings")
        .Field("isMusicLike", &Audio::AudioGroupSettings::isMusicLike)
        .Field("isSoloGroup", &Audio::AudioGroupSettings::isSoloGroup)
        .Field("volume_multiplier", &Audio::AudioGroupSettings::volume_multiplier);
    // The strings repeat the members' spelling, odd forms such as asssetbundle_pathes included, so
    // correcting a member's name alone does not change the registered one.
    // custom_global_assets_version is the exception in form: it is a property, read and written
    // through customGlobalAssetsVersionValue instead of being bound as a field.
    TypeRegistry::Record<KWBSettingsData>("KWBSettingsData")
        .Field("click_btn_sound", &KWBSettingsData::click_btn_sound)
        .Field("audio_controller_debug", &KWBSettingsData::audio_controller_debug)
        .Field("audio_standard_lang", &KWBSettingsData::audio_standard_lang)
        .Field("audio_groups", &KWBSettingsData::audio_groups)
        .Field("android_analytics_id", &KWBSettingsData::android_analytics_id)
        .Field("ios_analytics_id", &KWBSettingsData::ios_analytics_id)
        .Field("ads_target_group", &KWBSettingsData::ads_target_group)
        .Field("scene_loader_debug", &KWBSettingsData::scene_loader_debug)
        .Field("transition_duration", &KWBSettingsData::transition_duration)
        .Field("first_scene_name", &KWBSettingsData::first_scene_name)
        .Field("video_player_scene_name", &KWBSettingsData::video_player_scene_name)
        .Field("transition_method", &KWBSettingsData::transition_method)
        .Field("available_languages", &KWBSettingsData::available_languages)
        .Field("localized_local_storage", &KWBSettingsData::localized_local_storage)
        .Field("locale_text_format", &KWBSettingsData::locale_text_format)
        .Field("localized_text_path", &KWBSettingsData::localized_text_path)
        .Field("asset_bundle_storage_enabled", &KWBSettingsData::asset_bundle_storage_enabled)
        .Field("global_bundle_storage_path", &KWBSettingsData::global_bundle_storage_path)
        .Property("custom_global_assets_version", &KWBSettingsData::customGlobalAssetsVersionValue,
                  &KWBSettingsData::customGlobalAssetsVersionValue)
        .Field("asssetbundle_pathes", &KWBSettingsData::asssetbundle_pathes)
        .Field("popul_notify_style", &KWBSettingsData::popul_notify_style)
        .Field("popul_notify_background_res", &KWBSettingsData::popul_notify_background_res)
        .Field("experimental_logic", &KWBSettingsData::experimental_logic)
        .Field("portrait_orientation_only", &KWBSettingsData::portrait_orientation_only)
        .Field("static_awake_initialization", &KWBSettingsData::static_awake_initialization)
        .Field("resized_capture_hotkey", &KWBSettingsData::resized_capture_hotkey)
        .Field("locking_capture_aspects", &KWBSettingsData::locking_capture_aspects)
        .Field("ios_store_url", &KWBSettingsData::ios_store_url)
        .Field("ios_deep_link_url", &KWBSettingsData::ios_deep_link_url);
    // Follows the record of the same type, which has just named its fields; the service settings
    // below repeat this pair of steps.
    engine::RegisterSettingsAsset<KWBSettingsData>();
    // The service settings form a record and an asset of their own, apart from KWBSettingsData, so
    // a new field has to go to the struct that really holds it.
    TypeRegistry::Record<KWBServiceSettingsData>("KWBServiceSettingsData")
        .Field("promo_server_url", &KWBServiceSettingsData::promo_server_url)
        .Field("data_server_url", &KWBServiceSettingsData::data_server_url)
        .Field("ads_order_signing", &KWBServiceSettingsData::ads_order_signing)
        .Field("home_ads_signing", &KWBServiceSettingsData::home_ads_signing)
        .Field("promo_set_signing", &KWBServiceSettingsData::promo_set_signing)
        .Field("allow_http", &KWBServiceSettingsData::allow_http)
        .Field("service_access_code", &KWBServiceSettingsData::service_access_code)
        .Field("store_page_url", &KWBServiceSettingsData::store_page_url)
        .Field("encryption_key", &KWBServiceSettingsData::encryption_key);
    engine::RegisterSettingsAsset<KWBServiceSettingsData>();

    // Notifications, the update button and the no-internet plug.
    TypeRegistry::Record<NativeNotifications::Builder>("NativeNotifications.Builder")
        .Field("title", &NativeNotifications::Builder::title)
        .Field("message", &NativeNotifications::Builder::message)
        .Field("targetTime", &NativeNotifications::Builder::targetTime)
        .Field("repeatRate", &NativeNotifications::Builder::repeatRate)
        .Field("intentInfo", &NativeNotifications::Builder::intentInfo)
        .Field("sound", &NativeNotifications::Builder::sound)
        .Field("visibleIcon", &NativeNotifications::Builder::visibleIcon)
        .Field("url", &NativeNotifications::Builder::url)
        .Field("style", &NativeNotifications::Builder::style)
        .Field("backgroundName", &NativeNotifications::Builder::backgroundName)
        .Field("channelName", &NativeNotifications::Builder::channelName);
    // A dot in the registered name stands for the C++ nesting, here LocalizedNotify inside
    // NotificationBuilder.
    TypeRegistry::Record<NotificationBuilder::LocalizedNotify>("NotificationBuilder.LocalizedNotify")
        .Field("lang", &NotificationBuilder::LocalizedNotify::lang)
        .Field("title", &NotificationBuilder::LocalizedNotify::title)
        .Field("message", &NotificationBuilder::LocalizedNotify::message);
    // The cast picks the Build that takes no arguments and returns nothing; with several overloads
    // the bare address would be ambiguous.
    TypeRegistry::Component<NotificationBuilder>("NotificationBuilder")
        .Base<engine::Behaviour>()
        .Field("awakeBuild", &NotificationBuilder::awakeBuild)
        .Field("prefsIndicatorName", &NotificationBuilder::prefsIndicatorName)
        .Field("info", &NotificationBuilder::info)
        .Field("localizedText", &NotificationBuilder::localizedText)
        .Method("Build", static_cast<void (NotificationBuilder::*)()>(&NotificationBuilder::Build));
    // Nothing but the base is named, so this component has no registered fields or methods of its
    // own.
    TypeRegistry::Component<UpdateAppButton>("UpdateAppButton").Base<engine::Behaviour>();
    TypeRegistry::Component<NoInternetPlug>("NoInternetPlug")
        .Base<engine::Behaviour>()
        .Field("plug", &NoInternetPlug::plug)
        .Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly)
        .Method("Refresh", &NoInternetPlug::Refresh);

    // Registered without a base, unlike most components here, and then used as the base of
    // MainThreadDispatcher.
    TypeRegistry::Component<NextFrameCall>("NextFrameCall");
    TypeRegistry::Component<MainThreadDispatcher>("MainThreadDispatcher").Base<NextFrameCall>();
    TypeRegistry::Component<CoroutineHandler>("CoroutineHandler");
    // A type of its own beside CoroutineHandler: it is nested in that class but does not name it
    // as a base.
    TypeRegistry::Component<CoroutineHandler::ForThisScene>("CoroutineHandler.ForThisScene");
    TypeRegistry::Component<ApplicationEventAgent>("ApplicationEventAgent");
    TypeRegistry::Component<OrientationMonitor>("OrientationMonitor");
    TypeRegistry::Component<KeyListener>("KeyListener");

    TypeRegistry::Component<SceneManagement::LoadingIndicator>("LoadingIndicator")
        .Base<engine::Behaviour>()
        .Field("indicator", &SceneManagement::LoadingIndicator::indicator);
    TypeRegistry::Component<SceneManagement::LoadingPercent>("LoadingPercent")
        .Base<engine::Behaviour>()
        .Field("percent_field", &SceneManagement::LoadingPercent::percent_field);
    // The member is called transform_ because a member named transform would hide the transform()
    // accessor of behaviours; the registered name keeps the plain form.
    TypeRegistry::Component<SceneManagement::LoadingProgressRect>("LoadingProgressRect")
        .Base<engine::Behaviour>()
        .Field("transform", &SceneManagement::LoadingProgressRect::transform_);

    // Screen cover, bindings, click bases and layout helpers.
    TypeRegistry::Component<ServiceFade>("ServiceFade").Base<engine::Behaviour>();
    // Two classes are called ServiceFade, so this one is registered with its full path. The base
    // named here is the ServiceFade of KWB from the line above, not the class itself.
    TypeRegistry::Component<Linker::ServiceFade>("KWB.Linker.ServiceFade").Base<ServiceFade>();
    TypeRegistry::Record<Linker::EditorKWBSettingsData>("KWB.Linker.EditorKWBSettingsData");
    // Names KWBSettingsData as its base and adds no fields; a setting added to that record needs
    // no second entry here.
    TypeRegistry::Record<Linker::ProjectSettingsContainer>("KWB.Linker.ProjectSettingsContainer")
        .Base<KWBSettingsData>();
    // The common base of PointerClickHandler and OpenURL, registered before both.
    TypeRegistry::Component<PointerClickBase>("PointerClickBase").Base<engine::Behaviour>();
    TypeRegistry::Component<PointerClickHandler>("PointerClickHandler").Base<PointerClickBase>();
    // The base of the two pause buttons below, which is why center_pivot is not repeated in their
    // entries.
    TypeRegistry::Component<ButtonClickHandler>("ButtonClickHandler")
        .Base<engine::Behaviour>()
        .Field("center_pivot", &ButtonClickHandler::center_pivot);
    // Has its own center_pivot, because it derives from Behaviour directly and not from
    // ButtonClickHandler.
    TypeRegistry::Component<ToggleButton>("ToggleButton")
        .Base<engine::Behaviour>()
        .Field("center_pivot", &ToggleButton::center_pivot);
    TypeRegistry::Component<PauseButton>("PauseButton")
        .Base<ButtonClickHandler>()
        .Field("pause", &PauseButton::pause);
    // Despite its name it builds on ButtonClickHandler, not on ToggleButton, so changes to
    // ToggleButton do not reach it.
    TypeRegistry::Component<PauseToggleButton>("PauseToggleButton").Base<ButtonClickHandler>();
    TypeRegistry::Component<OpenURL>("OpenURL").Base<PointerClickBase>().Field("URL", &OpenURL::URL);
    // OnExternalLinkShow and OnExternalLinkHide are registered as fields although their names read
    // like methods; only CreateLink and DestroyLink are methods.
    TypeRegistry::Component<ExternalLinkComponent>("ExternalLinkComponent")
        .Base<engine::Behaviour>()
        .Field("is_static", &ExternalLinkComponent::is_static)
        .Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow)
        .Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide)
        .Method("CreateLink", &ExternalLinkComponent::CreateLink)
        .Method("DestroyLink", &ExternalLinkComponent::DestroyLink);
    TypeRegistry::Component<Alignment>("Alignment")
        .Base<engine::Behaviour>()
        .Field("awakeApply", &Alignment::awakeApply)
        .Field("relative", &Alignment::relative)
        .Field("hAlign", &Alignment::hAlign)
        .Field("vAlign", &Alignment::vAlign)
        .Field("xOffset", &Alignment::xOffset)
        .Field("yOffset", &Alignment::yOffset);
    // Aspect is plain data with no life of its own in a scene, so it is a record, while the
    // SmartAspectRatio around it is a component.
    TypeRegistry::Record<SmartAspectRatio::Aspect>("SmartAspectRatio.Aspect")
        .Field("x", &SmartAspectRatio::Aspect::x)
        .Field("y", &SmartAspectRatio::Aspect::y)
        .Field("type", &SmartAspectRatio::Aspect::type);
    TypeRegistry::Component<SmartAspectRatio>("SmartAspectRatio")
        .Base<engine::Behaviour>()
        .Field("defaultAspectX", &SmartAspectRatio::defaultAspectX)
        .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY)
        .Field("aspects", &SmartAspectRatio::aspects);
    TypeRegistry::Component<EndlessRotation>("EndlessRotation")
        .Base<engine::Behaviour>()
        .Field("current_speed", &EndlessRotation::current_speed);
    // OnStart is registered as a method under its own name, so the string has to follow if the
    // function is renamed.
    TypeRegistry::Component<Utility::DestroyWithDelay>("DestroyWithDelay")
        .Base<engine::Behaviour>()
        .Field("seconds", &Utility::DestroyWithDelay::seconds)
        .Method("OnStart", &Utility::DestroyWithDelay::OnStart);
    TypeRegistry::Component<Utility::ObsoletedPrefabComponent>("ObsoletedPrefabComponent")
        .Base<engine::Behaviour>()
        .Field("comment", &Utility::ObsoletedPrefabComponent::comment);

    // Audio.
    TypeRegistry::Component<ButtonClickSound>("ButtonClickSound").Base<engine::Behaviour>();
    // Builds on ToggleButton, registered further up, and adds only its type and SetValues.
    TypeRegistry::Component<Audio::AudioToggle>("AudioToggle")
        .Base<ToggleButton>()
        .Field("ToggleType", &Audio::AudioToggle::ToggleType)
        .Method("SetValues", &Audio::AudioToggle::SetValues);
    // Lives in the namespace KWB_Tutorials but is registered as plain Finger. The string avaliable
    // follows the member's spelling.
    TypeRegistry::Component<KWB_Tutorials::Finger>("Finger")
        .Base<engine::Behaviour>()
        .Field("skeleton", &KWB_Tutorials::Finger::skeleton)
        .Field("avaliable", &KWB_Tutorials::Finger::avaliable);

    // The panel types have their own function, so a new panel belongs there and not in this list.
    RegisterPanelTypes();
    // Linking comes before the hooks are added, so PauseManager and KeyListener have their
    // functions before a hook can run.
    linkCore();
    registerStartupHooks();
}

} // namespace KWB
