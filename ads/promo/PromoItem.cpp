/*
 * Loads an item's icon on demand and formats the item for logs. A sprite already held is returned
 * as success without touching the cache, so repeated calls are cheap.
 */
#include "ads/promo/PromoItem.h"

#include "framework/core/Texture2DUtils.h"

#include <sstream>

namespace PromoPlugin {

bool PromoItem::TryLoadIconFromCache() {
    if (icon_sprite) return true;
    if (!app_alias) return false;
    return KWB::Texture2DUtils::TryLoadIconFor(*app_alias, icon_sprite);
}

std::string PromoItem::ToString() const {
    std::ostringstream out;
    out << "PromoItem ['" << app_alias.value_or("") << "', '" << app_weight << "', '" << icon_url.value_or("")
        << "']";
    return out.str();
}

} // namespace PromoPlugin
