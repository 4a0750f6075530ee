/*
 * Holds the three waterfall managers and the network wrappers in one shared state and routes calls
 * by ad type to the right manager. Loading the settings ends in CreateOrUpdateProviders, which
 * first builds the wrappers and then new managers that take over from the old ones. Until that has
 * happened the managers are null, and the calls by type answer false, empty or nothing at all.
 * Later loads run through the same path and reuse the wrappers of networks already known.
 */
#include "ads/mediation/MediationManager.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/BannerManager.h"
#include "ads/mediation/InterstitialManager.h"
#include "ads/mediation/NetworkWrapper.h"
#include "ads/mediation/RewardedManager.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/Utils.h"

namespace KWB::ADS::Core {

using Mediation::MediationInfo;

namespace {
struct State {
    std::shared_ptr<BannerManager> banner_manager;
    std::shared_ptr<InterstitialManager> interstitial_manager;
    std::shared_ptr<RewardedManager> rewarded_manager;
    std::map<std::string, std::shared_ptr<NetworkWrapper>> networks;
};
// Never destroyed at exit: the managers' timers must not be stopped after the framework's statics are gone.
State& s_state = *new State;
// A reset empties the state in place, which drops its references to managers and wrappers; the
// state object itself stays, so s_state remains valid.
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });
} // namespace

std::shared_ptr<BannerManager> MediationManager::banner_manager() {
    return s_state.banner_manager;
}
std::shared_ptr<InterstitialManager> MediationManager::interstitial_manager() {
    return s_state.interstitial_manager;
}
std::shared_ptr<RewardedManager> MediationManager::rewarded_manager() {
    return s_state.rewarded_manager;
}
// Refers to the live map, which a settings update replaces; do not keep iterators or element
// references across one.
const std::map<std::string, std::shared_ptr<NetworkWrapper>>& MediationManager::networks() {
    return s_state.networks;
}

// Null for a type without a manager and before the first settings arrive, so callers must check.
// The returned pointer keeps the manager alive through a call even if the state is replaced
// meanwhile.
std::shared_ptr<AdBaseManager> MediationManager::GetManager(AdType type) {
    switch (type) {
    case AdType::Small:
        return s_state.banner_manager;
    case AdType::Interstitial:
        return s_state.interstitial_manager;
    case AdType::Rewarded:
        return s_state.rewarded_manager;
    default:
        return nullptr;
    }
}

std::shared_ptr<NetworkWrapper> MediationManager::FindProvider(const std::string& network) {
    auto it = s_state.networks.find(network);
    return it == s_state.networks.end() ? nullptr : it->second;
}

bool MediationManager::ShowAd(AdType type, const std::string& network) {
    auto manager = GetManager(type);
    return manager && manager->Show(network);
}

bool MediationManager::HideAd(AdType type) {
    auto manager = GetManager(type);
    return manager && manager->Hide();
}

bool MediationManager::IsAdLoaded(AdType type) {
    auto manager = GetManager(type);
    return manager && manager->IsReady();
}

bool MediationManager::IsEnabled(AdType type) {
    auto manager = GetManager(type);
    return manager && manager->IsEnabled();
}

// Disabling is unconditional, but enabling also needs the consent of the remote settings; when
// they refuse, the manager is disabled with a reason instead of being left as it was.
void MediationManager::SetEnabled(AdType type, bool enabled) {
    auto manager = GetManager(type);
    if (!manager) return;
    if (!enabled)
        manager->OnDisable("");
    else if (AdsSettings::Remote::IsAdTypeEnabled(type, true))
        manager->OnEnable();
    else
        manager->OnDisable("Ad type disabled by RemoteSettings");
}

void MediationManager::SetMutedAdSounds(bool) {}

std::string MediationManager::GetInfoLastActiveAd(AdType type) {
    return engine::PlayerPrefs::GetString(
        std::string(AdsSettings::last_info_prefs) + std::string(engine::EnumName(type)), "");
}

std::vector<std::shared_ptr<IAdStatus>> MediationManager::GetAdMediationStatus(AdType type) {
    auto manager = GetManager(type);
    if (!manager) return {};
    return {manager->status.begin(), manager->status.end()};
}

// Hands out copies in the manager's order, so a loading mode set through the result does not reach
// the manager's own entries.
std::vector<std::shared_ptr<IMediationInfo>> MediationManager::GetAdMediationOrder(AdType type) {
    auto manager = GetManager(type);
    std::vector<std::shared_ptr<IMediationInfo>> order;
    if (!manager) return order;
    for (const MediationInfo& info : manager->mediationInfos)
        order.push_back(std::make_shared<MediationInfo>(info));
    return order;
}

void MediationManager::LoadProvidersInfo() {
    AdsSettings::Load(&MediationManager::CreateOrUpdateProviders);
}

// Returns one wrapper per network name, including networks that could not be created. The first
// entry of a network decides the outcome and later ones only pass on their settings: with entries
// A_x and A_y, A_x makes the wrapper and A_y reaches its provider through PrepareSettings.
// Networks no longer among the entries are absent from the result.
std::map<std::string, std::shared_ptr<NetworkWrapper>>
MediationManager::CreateWrappers(const std::vector<MediationInfo>& providers) {
    const std::string tag = AdsSettings::log_tag();
    std::map<std::string, std::shared_ptr<NetworkWrapper>> fresh;
    std::vector<Mediation::AdsProviderNetAttribute::Factory> factories;
    std::vector<bool> singleton;
    bool searched = false;
    for (std::size_t i = 0; i < providers.size(); ++i) {
        const MediationInfo& entry = providers[i];
        const std::string id = entry.identifier();
        // Lists the network with the reason for its failure, so the reason can be looked up and
        // later entries of the network find it handled.
        auto failed = [&](std::string text) {
            fresh[entry.net] = std::make_shared<NetworkWrapper>(entry, std::move(text));
        };
        if (auto listed = fresh.find(entry.net); listed != fresh.end()) {
            // A wrapper without a provider has nobody to hand the settings to.
            if (listed->second->provider) {
                try {
                    listed->second->provider->PrepareSettings(entry);
                } catch (...) {
                    // The wrapper made for an earlier entry stays in use; only this entry's
                    // settings are skipped.
                    Utils::LogException(std::current_exception(), tag + "Create [" + id + "] skipped");
                }
            }
            continue;
        }
        if (entry.IsBlocked()) {
            AdsManager::Log("Create [" + id + "] in black list Remote Setting");
            failed("in black list Remote Setting");
            continue;
        }
        // Keeps the wrapper from the previous settings instead of creating the network a second
        // time.
        if (auto old = s_state.networks.find(entry.net); old != s_state.networks.end()) {
            // Empty new settings leave the earlier text in place.
            if (!entry.settings.empty()) old->second->info.settings = entry.settings;
            AdsManager::Log("Create [" + id + "] already");
            fresh[entry.net] = old->second;
            continue;
        }
        // The search runs at most once per call, and not at all when no entry needs a new
        // provider. Both vectors are sized like the entries so that index i means the same entry
        // in each.
        if (!searched) {
            factories.resize(providers.size());
            singleton.resize(providers.size());
            AdsSettings::FindNetworkTypes(providers, factories, singleton);
            searched = true;
        }
        if (!factories[i]) {
            AdsManager::Log("Create [" + entry.net + "] provider class or method Create() are not found");
            failed("mediation SDK not found");
            continue;
        }
        // Provider code may throw; catching it here costs only this network, and the loop goes on
        // to the others.
        try {
            std::shared_ptr<Mediation::IAdProvider> provider = factories[i]();
            if (provider) {
                // Comes before the wrapper is made because the provider pointer is moved into it;
                // if this throws, the network is listed as failed.
                provider->PrepareSettings(entry);
                fresh[entry.net] = std::make_shared<NetworkWrapper>(std::move(provider), entry);
            } else {
                AdsManager::LogWarning("Create [" + id + "] returned null");
                failed("Create instance returned NULL");
            }
        } catch (...) {
            const std::exception_ptr e = std::current_exception();
            Utils::LogException(e, tag + "Create [" + id + "] canceled");
            failed(AdBaseManager::ErrorText(e));
        }
    }
    return fresh;
}

// Null settings are refused before anything is changed, so the previous managers and networks stay
// in use.
void MediationManager::CreateOrUpdateProviders(std::shared_ptr<AdsSettingsData> settings) {
    if (!settings)
        throw ArgumentNullException("Settings", AdsSettings::log_tag() + "initialization canceled!");
    AdsSettings::SetSettings(settings);
    // Points into the settings object and is null when it has no provider list; it is valid only
    // while that object lives and its list is not reallocated.
    const std::vector<MediationInfo>* all = settings->providers ? &*settings->providers : nullptr;
    // CreateWrappers still reads the old map for reuse; the new one replaces it only after the
    // call returns.
    s_state.networks = all ? CreateWrappers(*all) : std::map<std::string, std::shared_ptr<NetworkWrapper>>{};
    // Each new manager receives its predecessor as a raw pointer, so the old ones must stay in the
    // state until all three are built. If a constructor throws, the old managers also remain in
    // place.
    auto banner = std::make_shared<BannerManager>(settings->Banner, all, s_state.banner_manager.get());
    auto interstitial = std::make_shared<InterstitialManager>(settings->Interstitial, all,
                                                              s_state.interstitial_manager.get());
    auto rewarded =
        std::make_shared<RewardedManager>(settings->Rewarded, all, s_state.rewarded_manager.get());
    s_state.banner_manager = std::move(banner);
    s_state.interstitial_manager = std::move(interstitial);
    s_state.rewarded_manager = std::move(rewarded);
    AdsManager::Log("Initializing permitting status");
    // Runs last, when GetManager already returns the new managers.
    AdsInterop::RefreshAdTypesStatus();
}

// Types whose manager does not exist yet are passed over.
void MediationManager::CallUpdateManagers() {
    for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded})
        if (auto manager = GetManager(type)) manager->UpdateStack();
}

} // namespace KWB::ADS::Core
