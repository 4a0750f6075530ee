#include "framework/core/KWBServiceSettings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsAsset.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/platform/Paths.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace KWB {

namespace {
std::shared_ptr<const KWBServiceSettingsData> s_settings;
const bool s_reset = engine::StaticReset::Register([] { s_settings.reset(); });

// Reads the override file over `data`; its values never reach the log.
void ApplyOverride(KWBServiceSettingsData& data) {
    const std::filesystem::path file =
        engine::Paths::persistentDataPath() / KWBServiceSettings::kOverrideFile;
    if (!engine::Files::Present(file)) return;
    const auto text = engine::Files::ReadText(file, engine::Files::kSettingsLimit);
    if (!text) {
        engine::Log::Error("KWBServiceSettings: services.json cannot be read; the settings asset is used");
        return;
    }
    const auto parsed = engine::formats::Json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("KWBServiceSettings: services.json is malformed; the settings asset is used");
        return;
    }
    KWBServiceSettingsData copy = data;
    if (!engine::ReadRecordJson(*parsed, copy, "services.json")) {
        engine::Log::Error("KWBServiceSettings: services.json is malformed; the settings asset is used");
        return;
    }
    data = std::move(copy);
}
} // namespace

const KWBServiceSettingsData& KWBServiceSettings::settings() {
    if (!s_settings) {
        auto asset = engine::Resources::TryLoad<KWBServiceSettingsData>(kResource);
        auto data = std::make_shared<KWBServiceSettingsData>(asset ? *asset : KWBServiceSettingsData{});
        ApplyOverride(*data);
        s_settings = std::move(data);
    }
    return *s_settings;
}

bool KWBServiceSettings::IsUsableBaseUrl(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    return settings().allow_http && url.starts_with("http://") && url.size() > 7;
}

void KWBServiceSettings::Reload() {
    s_settings.reset();
}

} // namespace KWB
