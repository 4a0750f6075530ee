#include "ads/mediation/MediationManager.h"

#include "ads/mediation/AdsSettings.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/ArgumentException.h"

namespace KWB::ADS::Core {

bool MediationManager::ShowAd(AdType, const std::string&) {
    return false;
}

bool MediationManager::HideAd(AdType) {
    return false;
}

bool MediationManager::IsAdLoaded(AdType) {
    return false;
}

bool MediationManager::IsEnabled(AdType) {
    return false;
}

void MediationManager::SetEnabled(AdType, bool) {}

void MediationManager::SetMutedAdSounds(bool) {}

std::string MediationManager::GetInfoLastActiveAd(AdType type) {
    return engine::PlayerPrefs::GetString(
        std::string(AdsSettings::last_info_prefs) + std::string(engine::EnumName(type)), "");
}

std::vector<std::shared_ptr<IAdStatus>> MediationManager::GetAdMediationStatus(AdType) {
    return {};
}

std::vector<std::shared_ptr<IMediationInfo>> MediationManager::GetAdMediationOrder(AdType) {
    return {};
}

void MediationManager::LoadProvidersInfo() {
    AdsSettings::Load(&MediationManager::CreateOrUpdateProviders);
}

void MediationManager::CreateOrUpdateProviders(std::shared_ptr<AdsSettingsData> settings) {
    if (!settings)
        throw ArgumentNullException("Settings", AdsSettings::log_tag() + "initialization canceled!");
    AdsSettings::SetSettings(std::move(settings));
}

void MediationManager::CallUpdateManagers() {}

} // namespace KWB::ADS::Core
