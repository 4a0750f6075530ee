// The discovery of provider classes: the declarations of AdsProviderNetAttribute matched to the order's
// entries.
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "framework/core/Utils.h"

namespace KWB::ADS {

void AdsSettings::FindNetworkTypes(const std::vector<Mediation::MediationInfo>& filter,
                                   std::vector<Mediation::AdsProviderNetAttribute::Factory>& result,
                                   std::vector<bool>& singleton) {
    if (filter.empty()) {
        AdsManager::LogWarning("Find Providers skiped with empty arguments");
        return;
    }
    result.resize(filter.size());
    singleton.resize(filter.size());
    const auto& declarations = Mediation::AdsProviderNetAttribute::All();
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        const Mediation::AdsProviderNetAttribute& declaration = declarations[i];
        try {
            for (std::size_t j = 0; j < filter.size(); ++j) {
                if (filter[j].net != declaration.network) continue;
                // A class without its factory serves none of the entries.
                if (!declaration.factory) break;
                result[j] = declaration.factory;
                singleton[j] = declaration.singleton;
            }
        } catch (...) {
            Utils::LogException(std::current_exception(), log_tag() + "index = " + std::to_string(i));
        }
    }
}

} // namespace KWB::ADS
