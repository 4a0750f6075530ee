#pragma once
// The static home of the ads configuration: the active settings (the platform's asset until the waterfall
// installs a merged order), the listeners of consent, debug and content-filter changes, and the log tag of
// the ads kit. Listener walks take a snapshot and skip listeners removed meanwhile; a listener that throws is
// logged (debug level) and the walk goes on.
#include "ads/mediation/AdsProviderNetAttribute.h"
#include "ads/mediation/AdsSettingsData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/bridges/AdSize.h"
#include "framework/bridges/AdType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KWB::ADS {

class AdsSettings {
public:
    using Data = Core::AdsSettingsData;
    using Complete = engine::Delegate<void(std::shared_ptr<Data>)>;

    static constexpr const char* resources_main_path = "AdsSettings";
    static constexpr const char* settings_local_cache_file_name = "AdsRemoteOrder";
    static constexpr const char* time_stamp_remote_update_prefs = "adsremotelasttime";
    static constexpr const char* last_info_prefs = "lastadsinfoshowmediation";
    static constexpr const char* editor_ad_mode_prefs = "useadineditormode";
    /// Seconds between download attempts after a fallback.
    static constexpr float remote_retry_delay = 300.f;

    class IOptionsListener {
    public:
        virtual ~IOptionsListener() = default;
        virtual void OnConsentChanged(bool consent) = 0;
        virtual void OnNativeDebugChanged(bool debug) = 0;
        virtual void OnMuteAdSoundsChanged(bool muted) = 0;
    };

    class Content {
    public:
        class IListener {
        public:
            virtual ~IListener() = default;
            virtual void OnTaggedForChildrenChanged(bool forChildren) = 0;
            virtual void OnDesignedForFamiliesChanged(bool forFamilies) = 0;
            virtual void OnRatingFilterChanged(ContentRating rating) = 0;
        };
        static bool IsTaggedForChildren();
        static void SetTaggedForChildren(bool forChildren);
        static bool IsDesignedForFamilies();
        static void SetDesignedForFamilies(bool forFamilies);
        static ContentRating GetContentRating();
        static void SetContentRating(ContentRating rating);
        static void AddFiltersListener(IListener* listener);
        static void RemoveFiltersListener(IListener* listener);
    };

    /// Values of the engine's remote-settings service (first use subscribes to its updates and refreshes).
    class Remote {
    public:
        static void Refresh();
        /// Refresh, then every ad type of the back-end is switched again.
        static void UpdateRemoteSettings();
        /// The items of "blacklist_ads", absent when the key is missing or empty.
        static const std::optional<std::vector<std::string>>& networksBlacklist();
        static bool IsAdTypeEnabled(AdType type, bool defaultValue);
        static bool IsCollectResponseInfo();
        static bool IsCollectAdAllowedInfo();
        static bool IsAllowedAdNoNetwork();
        static int GetRefreshBannerDelay(int defaultValue);
        static int GetInterstitialInterval(int defaultValue);

    private:
        static void EnsureInit();
    };

    /// The active settings (made on first use from the platform's asset).
    static std::shared_ptr<Data> settings();
    /// Installs `data` as the active settings.
    static void SetSettings(std::shared_ptr<Data> data);

    /// "CAS " on devices; a coloured tag in the editor.
    static std::string log_tag();
    static std::string GetLocation();

    static void SetConsent(bool consent);
    static bool IsWaitConsentToInitialize();
    static bool GetConsent();
    static int GetBannerRefreshDelay();
    /// The property setter: refused while the remote "refresh_banner" is above 0.
    static void BannerRefreshDelay(int value);
    /// Clamped to 10 ... 32767.
    static void SetBannerRefreshDelay(int value);
    static void SetNativeDebug(bool debug);
    static bool IsNativeDebugEnabled();
    static void SetMutedAdSounds(bool muted);
    static bool IsMutedAdSounds();
    static void OnMuteAdSoundsChanged(bool muted);
    static Core::LoadingManagerMode loadingMode();
    static void loadingMode(Core::LoadingManagerMode mode);
    static bool forcePrepareAllNetworksMode();
    static void forcePrepareAllNetworksMode(bool value);
    /// Refused while the remote "delay_ad_intertitial" is 0 or more.
    static void SetInterstitialInterval(float seconds);
    static float GetInterstitialInterval();
    static void SetRewardedVideoInterval(float seconds);
    static float GetRewardedVideoInterval();
    static void AddOptionsListener(IOptionsListener* listener);
    static void RemoveOptionsListener(IOptionsListener* listener);

    static std::string FindAppIDForNetwork(const std::string& network);
    static void SetAppIdForNetwork(const std::string& network, const std::string& appId);
    static std::string FindDemoAppIDForNetwork(const std::string& network, engine::RuntimePlatform platform);
    static AdSize GetDefaultBannerSize();
    /// The first entry with that identifier, or null.
    static const Mediation::MediationInfo* FindMediationInfo(const std::string& identifier);

    /// Fetches, merges and installs the advertising order, then calls `complete` with the settings to use
    /// (once, or twice when a later download replaces a fallback).
    static void Load(Complete complete);
    /// Reads the cached order into `result` and installs it; false when it cannot be read.
    static bool LoadFromChache(const std::string& local_path, std::shared_ptr<Data> result,
                               Complete complete);
    /// Replaces the cache file; a failure is logged and ignored.
    static void SaveRemoteToCache(const std::string& json_data);
    /// The download routine: waits for reachability, asks the server, falls back once, retries every 300 s.
    static engine::Routine LoadRemoteAction(Complete complete);
    /// The test order of development runs (mode from the editor preference "useadineditormode").
    static std::shared_ptr<Data> CreateForEditor();
    /// The cache file's path.
    static std::string CachePath();
    /// For each entry of `filter`, the factory of the provider class serving its network and that
    /// declaration's singleton flag (an empty factory where none serves it).
    static void FindNetworkTypes(const std::vector<Mediation::MediationInfo>& filter,
                                 std::vector<Mediation::AdsProviderNetAttribute::Factory>& result,
                                 std::vector<bool>& singleton);

private:
    static void EnsureInit();
};

} // namespace KWB::ADS
