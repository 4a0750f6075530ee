#pragma once
// The platform code of the promotion request and the filter of installed games.
#include "ads/promo/PromoItem.h"

#include <memory>
#include <string>
#include <vector>

namespace PromoPlugin {

class ServiceUtils {
public:
    /// -1: none.
    static int platform_override;

    /// "1" on iPhone, "0" elsewhere, or the override's number.
    static std::string GetPlatform();
    static void OverridePlatform(int target = -1);
    /// The entries whose games are not installed (the platform knows them on Android only).
    static std::vector<std::shared_ptr<PromoItem>>
    FilterPromoSets(const std::vector<std::shared_ptr<PromoItem>>& input_set);
};

} // namespace PromoPlugin
