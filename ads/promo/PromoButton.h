#pragma once
// One icon of the promotion strip: shows an entry's icon and opens the game's store page when tapped.
#include "ads/promo/PromoItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
}

namespace PromoPlugin {

class PromoButton : public engine::Behaviour {
public:
    int item_index = -1;
    std::string app_alias;
    engine::Ref<engine::Image> img;

    void Init(const PromoItem& data, int index);
    int GetIndex() const { return item_index; }
    /// Opens the store page of the entry's game (bound to the button's click).
    void Action();

public:
    void Awake() override;
};

} // namespace PromoPlugin
