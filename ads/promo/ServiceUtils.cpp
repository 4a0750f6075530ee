/*
 * Gives the platform code as text and drops promotions for games already installed. GetPlatform
 * asks the engine unless OverridePlatform has stored a number of zero or more in the shared
 * static, which a static reset puts back to -1.
 */
#include "ads/promo/ServiceUtils.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "framework/core/NativeUtils.h"

namespace PromoPlugin {

int ServiceUtils::platform_override = -1;

namespace {
const bool s_reset = engine::StaticReset::Register([] { ServiceUtils::platform_override = -1; });
}

std::string ServiceUtils::GetPlatform() {
    (void)s_reset;
    if (platform_override < 0)
        return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? "1" : "0";
    return std::to_string(platform_override);
}

void ServiceUtils::OverridePlatform(int target) {
    platform_override = target;
}

std::vector<std::shared_ptr<PromoItem>>
ServiceUtils::FilterPromoSets(const std::vector<std::shared_ptr<PromoItem>>& input_set) {
    std::vector<std::shared_ptr<PromoItem>> list = input_set;
    if (list.empty()) return list;
    std::vector<std::string> aliases;
    aliases.reserve(list.size());
    // A null entry or one without an alias still adds an empty string, so positions in aliases
    // match those in list.
    for (const auto& item : list)
        aliases.push_back(item && item->app_alias ? *item->app_alias : std::string());
    const std::vector<int> installed = KWB::Utility::NativeUtils::FilterInstalledAppsIndexes(aliases);
    // Erasing from the back keeps the smaller indexes valid when they come in ascending order: for
    // {1, 3}, entry 3 goes first and entry 1 has not moved.
    for (auto it = installed.rbegin(); it != installed.rend(); ++it) {
        if (*it < 0 || *it >= static_cast<int>(list.size())) {
            engine::Log::Error("FilterInstalledApps bundle out of range " + std::to_string(*it));
            continue;
        }
        list.erase(list.begin() + *it);
    }
    return list;
}

} // namespace PromoPlugin
