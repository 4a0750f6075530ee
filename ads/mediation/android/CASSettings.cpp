/*
 * Passes ad settings to static methods of one Java class and reads some of them back. Class
 * handle, start flag and registered listener share one file-level state, so a reset drops all
 * three together. Initialize pushes the starting values and then registers the listener, whose
 * callbacks go through the same static setters as the start sequence.
 */
#include "ads/mediation/android/CASSettings.h"

#include "ads/mediation/android/AndroidClasses.h"
#include "engine/android/JavaBridge.h"
#include "engine/core/StaticReset.h"
#include "framework/core/DelayedCallHandler.h"

namespace KWB::ADS::Android {

namespace {
struct State {
    std::shared_ptr<engine::android::JavaClass> obj;
    bool initialised = false;
    std::unique_ptr<CASSettings> listener;
};
State s_state;
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });

// An enum value of the Java side read through its ordinal.
int Ordinal(const engine::android::Value& value) {
    // A null enum object counts as ordinal 0, so the getters below then return the enumerator with
    // value 0.
    auto e = value.as<std::shared_ptr<engine::android::JavaObject>>();
    return e ? e->Call<std::int32_t>("ordinal") : 0;
}
} // namespace

std::shared_ptr<engine::android::JavaClass> CASSettings::obj() {
    (void)s_reset;
    if (!s_state.obj) s_state.obj = engine::android::JavaBridge::RequireClass(AndroidClasses::casSettings);
    return s_state.obj;
}

void CASSettings::Initialize() {
    // The flag is set on the last line only, so a Java exception on the way leaves it false and a
    // later call repeats the sequence.
    if (s_state.initialised) return;
    auto data = AdsSettings::settings();
    Core::AdsSettingsData defaults;
    const Core::AdsSettingsData& d = data ? *data : defaults;
    obj()->CallStatic("setAnalyticsCollectionEnabled", d.analyticsCollection);
    SetLoadingMode(d.loadingMode);
    SetNativeDebug(d.debugMode);
    // The stored tag is a number and only 1 means tagged: 0 or 2 both send false.
    SetTaggedForChildren(d.children_tagged == 1);
    SetRefreshBannerDelay(d.banner_refresh);
    // Consent is not pushed with the values above: it follows through the delayed call, or, when
    // the settings wait for consent, through OnConsentChanged.
    if (!AdsSettings::IsWaitConsentToInitialize())
        DelayedCallHandler::DelayedCall(&RefreshConsent, 2.f, true);
    // The listeners are registered as raw pointers, so the state has to own the instance before it
    // is handed out.
    s_state.listener = std::make_unique<CASSettings>();
    AdsSettings::AddOptionsListener(s_state.listener.get());
    AdsSettings::Content::AddFiltersListener(s_state.listener.get());
    s_state.initialised = true;
}

void CASSettings::SetConsent(bool consent) {
    obj()->CallStatic("setConsent", consent);
}
bool CASSettings::GetConsent() {
    return obj()->CallStatic<bool>("getConsent");
}
void CASSettings::SetNativeDebug(bool debug) {
    obj()->CallStatic("setNativeDebug", debug);
}
bool CASSettings::GetNativeDebug() {
    return obj()->CallStatic<bool>("getNativeDebug");
}
void CASSettings::SetMutedAdSounds(bool muted) {
    obj()->CallStatic("setMutedAdSounds", muted);
}
bool CASSettings::GetMutedAdSounds() {
    return obj()->CallStatic<bool>("getMutedAdSounds");
}
void CASSettings::SetTaggedForChildren(bool forChildren) {
    obj()->CallStatic("setTaggedForChildren", forChildren);
}
bool CASSettings::GetTaggedForChildren() {
    return obj()->CallStatic<bool>("getTaggedForChildren");
}
void CASSettings::SetContentRating(ContentRating rating) {
    // The enumerator travels as its number while the getter casts back a Java ordinal, so both
    // enums must keep the same order: ordinal 2 becomes the enumerator with value 2. The loading
    // mode follows the same rule.
    obj()->CallStatic("setContentRating", static_cast<std::int32_t>(rating));
}
ContentRating CASSettings::GetContentRating() {
    return static_cast<ContentRating>(Ordinal(obj()->CallStaticMethod("getContentRating", {})));
}
void CASSettings::SetLoadingMode(Core::LoadingManagerMode mode) {
    obj()->CallStatic("setLoadingMode", static_cast<std::int32_t>(mode));
}
Core::LoadingManagerMode CASSettings::GetLoadingMode() {
    return static_cast<Core::LoadingManagerMode>(Ordinal(obj()->CallStaticMethod("getLoadingMode", {})));
}
void CASSettings::SetRefreshBannerDelay(int delay) {
    obj()->CallStatic("setRefreshBannerDelay", static_cast<std::int32_t>(delay));
}
void CASSettings::RefreshConsent() {
    // Consent is read when this runs, so the delayed call sends the value of that moment, not the
    // one at scheduling.
    SetConsent(AdsSettings::GetConsent());
}

void CASSettings::OnConsentChanged(bool consent) {
    SetConsent(consent);
}
void CASSettings::OnNativeDebugChanged(bool debug) {
    SetNativeDebug(debug);
}
void CASSettings::OnMuteAdSoundsChanged(bool muted) {
    SetMutedAdSounds(muted);
}
void CASSettings::OnTaggedForChildrenChanged(bool forChildren) {
    SetTaggedForChildren(forChildren);
}
// This change is deliberately without effect here: nothing is sent to the SDK.
void CASSettings::OnDesignedForFamiliesChanged(bool) {}
void CASSettings::OnRatingFilterChanged(ContentRating rating) {
    SetContentRating(rating);
}

} // namespace KWB::ADS::Android
