#include "framework/core/KWBSettingsData.h"

#include "engine/platform/Application.h"
#include "framework/core/ConstSettings.h"

namespace KWB {

std::string KWBSettingsData::analytics_id() const {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
        return ios_analytics_id;
    case engine::RuntimePlatform::Android:
        return android_analytics_id;
    default:
        return {};
    }
}

std::uint32_t KWBSettingsData::global_assets_version() const {
    if (custom_global_assets_version == 0xFFFFFFFFu) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return custom_global_assets_version;
}

std::string KWBSettingsData::global_assets_version_folder() const {
    if (custom_global_assets_version == 0xFFFFFFFFu) return {};
    return std::to_string(global_assets_version());
}

} // namespace KWB
