#pragma once
// Pushes the ads settings to the SDK's static settings class: once at start (Initialize, made by the bridge
// before its Java object exists) and on every later change, through the one listener instance it registers
// with the ads settings. The class is bound on first use; a missing class throws JavaException.
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/ContentRating.h"
#include "ads/mediation/LoadingManagerMode.h"
#include "engine/android/JavaClass.h"

#include <memory>

namespace KWB::ADS::Android {

class CASSettings : public AdsSettings::IOptionsListener, public AdsSettings::Content::IListener {
public:
    /// The SDK's settings class (bound on first use).
    static std::shared_ptr<engine::android::JavaClass> obj();
    /// The start sequence; runs once per run.
    static void Initialize();

    static void SetConsent(bool consent);
    static bool GetConsent();
    static void SetNativeDebug(bool debug);
    static bool GetNativeDebug();
    static void SetMutedAdSounds(bool muted);
    static bool GetMutedAdSounds();
    static void SetTaggedForChildren(bool forChildren);
    static bool GetTaggedForChildren();
    static void SetContentRating(ContentRating rating);
    static ContentRating GetContentRating();
    static void SetLoadingMode(Core::LoadingManagerMode mode);
    static Core::LoadingManagerMode GetLoadingMode();
    static void SetRefreshBannerDelay(int delay);
    /// Pushes the consent of the ads settings.
    static void RefreshConsent();

    void OnConsentChanged(bool consent) override;
    void OnNativeDebugChanged(bool debug) override;
    void OnMuteAdSoundsChanged(bool muted) override;
    void OnTaggedForChildrenChanged(bool forChildren) override;
    void OnDesignedForFamiliesChanged(bool forFamilies) override;
    void OnRatingFilterChanged(ContentRating rating) override;
};

} // namespace KWB::ADS::Android
