#include "framework/core/KWBSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/StaticReset.h"
#include "framework/core/AwakeStatic.h"

namespace KWB {

bool KWBSettings::isUnlockedProgress = false;

namespace {
std::shared_ptr<const KWBSettingsData> s_settings;
const bool s_reset = engine::StaticReset::Register([] {
    s_settings.reset();
    KWBSettings::isUnlockedProgress = false;
});
} // namespace

const KWBSettingsData& KWBSettings::settings() {
    if (!s_settings) {
        std::shared_ptr<const KWBSettingsData> loadedData =
            engine::Resources::TryLoad<KWBSettingsData>("ProjectSettings");
        s_settings = loadedData ? loadedData : std::make_shared<const KWBSettingsData>();
        AwakeStatic::enabled = s_settings->static_awake_initialization;
    }
    return *s_settings;
}

bool KWBSettings::loaded() {
    return s_settings != nullptr;
}

bool KWBSettings::AllowedAssetBundles() {
    return settings().asset_bundle_storage_enabled;
}

} // namespace KWB
