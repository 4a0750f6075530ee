#pragma once
// One flippable card of the home-ads box: closed it shows the maker's logo; a tap turns it over to the game's
// picture; a tap on an open card opens the game's store page (once per box, as the box allows).
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
} // namespace engine

namespace KWB::PopularNotify {

class HomeAdsChildrenElem : public engine::Behaviour {
public:
    engine::Delegate<bool(const std::string&)> OnOpenMarket;
    engine::Delegate<void()> OnOpenCard;
    engine::Ref<engine::Image> gameIcon;
    engine::Ref<engine::Image> panelIcon;
    engine::Ref<engine::Image> glassIcon;
    engine::Ref<engine::Image> marketIcon;
    engine::Ref<engine::CanvasGroup> contentGroup;
    engine::Ref<engine::ParticleSystem> lightParticle;
    engine::Ref<engine::Button> button;

    static constexpr float flip_speed = 720; ///< degrees per second

    void Init(std::shared_ptr<engine::Sprite> marketSprite, std::shared_ptr<engine::Sprite> closedSprite,
              std::shared_ptr<engine::Sprite> openSprite, bool isReadyToOpen);
    /// Shows the game's picture; a missing picture hides the card.
    void SetContent(const std::string& alias, std::shared_ptr<engine::Sprite> icon);
    void OnPointerClick();
    engine::Routine OpenContentAction();

    bool isOpen() const { return m_isOpen; }
    const std::string& targetAlias() const { return m_targetAlias; }

private:
    void SetAngle(float degrees);
    std::shared_ptr<engine::Sprite> m_openSprite;
    std::string m_targetAlias;
    bool m_isOpen = false;
};

} // namespace KWB::PopularNotify
