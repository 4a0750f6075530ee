#pragma once
// One game of the promotion set: its app alias, its weight in the random order and its icon.
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace PromoPlugin {

class PromoItem {
public:
    std::optional<std::string> app_alias;
    /// 0 or less: never shown.
    float app_weight = 1;
    std::optional<std::string> icon_url;
    /// The loaded icon (not read from JSON).
    std::shared_ptr<engine::Sprite> icon_sprite;

    /// True when the icon is loaded, or once it loads from the icon cache.
    bool TryLoadIconFromCache();
    std::string ToString() const;
};

} // namespace PromoPlugin
