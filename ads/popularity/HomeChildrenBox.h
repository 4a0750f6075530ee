#pragma once
// The panel of game cards that comes out of the opened chest in a children's game: one card in portrait (or
// after the promotional notification), else `countShow` cards in a random order; one store visit per box.
#include "ads/popularity/HomeChildrenAdsData.h"
#include "ads/popularity/LocalizationAudio.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class PointerEventData;
class RectTransform;
} // namespace engine

namespace KWB::PopularNotify {

class HomeAdsBox;
class HomeAdsChildrenElem;

class HomeChildrenBox : public engine::Behaviour {
public:
    static constexpr float grow_duration = 1.5f;
    static constexpr float wait_data_duration = 2;

    engine::Ref<HomeAdsBox> adsBox;
    /// The card template (an inactive object of the scene).
    engine::Ref<HomeAdsChildrenElem> elementTemplate;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<engine::RectTransform> gamesContainer;
    std::shared_ptr<engine::Sprite> gorvoLogo;
    std::shared_ptr<engine::Sprite> otherLogo;
    std::shared_ptr<engine::Sprite> openSprite;
    std::vector<LocalizationAudio> soundsOnShowIcons;

    void InitAds();
    void InitContent(std::shared_ptr<HomeChildrenAdsData> data);
    void Show();
    void UnlockItems();
    void SkipShow();
    void PlayShowSound(Languages::Language lang);
    HomeAdsChildrenElem* InstantiateElement(int contentIndex);
    bool OnOpenMarket(const std::string& alias);
    void OnOpenCard();
    void OnBlockerclick(engine::PointerEventData* e);

    const std::vector<engine::Ref<HomeAdsChildrenElem>>& elements() const { return m_elements; }
    bool isMarketOpen() const { return m_isMarketOpen; }

public:
    void Awake() override;
    void OnApplicationPause(bool pause) override;

private:
    std::shared_ptr<engine::Sprite> m_marketIcon;
    std::vector<engine::Ref<HomeAdsChildrenElem>> m_elements;
    std::shared_ptr<HomeChildrenAdsData> m_contentAds;
    bool m_isMarketOpen = false;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_isReadyToOpen = false;
    bool m_openAutomatic = false;
    bool m_blockerArmed = false;
};

} // namespace KWB::PopularNotify
