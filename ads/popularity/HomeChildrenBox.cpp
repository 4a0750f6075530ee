/*
 * Fills a panel with game cards, shows it and leads on to the next scene. InitAds asks for the
 * record, and InitContent turns its entries into cards or moves on when there are none. Show and
 * the data can come in either order: m_openAutomatic remembers a Show that found no cards, so
 * InitContent can repeat it. After the grow animation UnlockItems makes the cards pressable, and
 * the way out opens through the blocker or on the return from the store.
 */
#include "ads/popularity/HomeChildrenBox.h"

#include "ads/popularity/HomeAdsBaseOffer.h"
#include "ads/popularity/HomeAdsBox.h"
#include "ads/popularity/HomeAdsChildrenElem.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/DoSmoothInstruction.h"
#include "framework/ui/PointerClickHandler.h"

#include <algorithm>
#include <numeric>

namespace KWB::PopularNotify {

void HomeChildrenBox::Awake() {
    const std::string path = HomeChildrenAdsData::GetMarketIconResourcesPath();
    if (!path.empty()) m_marketIcon = engine::Resources::Load<engine::Sprite>(path);
}

void HomeChildrenBox::InitAds() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    m_audioSource = engine::Ref<engine::AudioSource>(source);
    // A cached record makes InitContent run inside this call, and that may go on to Show and its
    // sound, so the audio source has to be in place first.
    HomeChildrenAdsData::LoadAsync({this, &HomeChildrenBox::InitContent});
}

void HomeChildrenBox::InitContent(std::shared_ptr<HomeChildrenAdsData> data) {
    if (!data || data->countShow == 0 || !data->alias) {
        if (adsBox) adsBox->SwitchToNextScene();
        return;
    }
    m_contentAds = data;
    // Only entries that name a game make cards.
    std::vector<int> indices;
    for (int i = 0; i < static_cast<int>(data->alias->size()); ++i)
        if (!(*data->alias)[static_cast<std::size_t>(i)].empty()) indices.push_back(i);
    if (indices.empty()) {
        if (adsBox) adsBox->SwitchToNextScene();
        return;
    }
    const auto orientation = engine::Screen::orientation();
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    if (portrait || HomeAdsBaseOffer::nextShowByOpenNotify()) {
        InstantiateElement(
            indices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(indices.size())))]);
    } else {
        // All named entries are shuffled, not just the first countShow: with six of them and
        // countShow 4, four of the six in random order become cards.
        std::vector<int> order = Utils::Shuffle(indices, true);
        const std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(data->countShow), order.size());
        for (std::size_t i = 0; i < count; ++i)
            InstantiateElement(order[i]);
    }
    if (m_openAutomatic) Show();
}

HomeAdsChildrenElem* HomeChildrenBox::InstantiateElement(int contentIndex) {
    if (!elementTemplate || !gamesContainer) return nullptr;
    auto* card = engine::Object::Instantiate(elementTemplate.get(), gamesContainer.get(), false);
    if (!card) return nullptr;
    card->gameObject()->SetActive(true);
    const bool maker = KWBSettings::settings().ads_target_group.empty();
    card->Init(m_marketIcon, maker ? gorvoLogo : otherLogo, openSprite, m_isReadyToOpen);
    card->OnOpenMarket = {this, &HomeChildrenBox::OnOpenMarket};
    card->OnOpenCard = {this, &HomeChildrenBox::OnOpenCard};
    m_elements.emplace_back(card);
    // Comes after Init, because LoadContent can hand over a stored icon before it returns. It
    // needs m_contentAds, which InitContent sets before it makes cards.
    m_contentAds->LoadContent(contentIndex, {card, &HomeAdsChildrenElem::SetContent});
    return card;
}

void HomeChildrenBox::Show() {
    // No cards yet: the request is remembered and SkipShow is set to run after wait_data_duration.
    // If cards come first, InitContent calls Show again, which clears the flag, and the pending
    // SkipShow then does nothing. A repeated Show during the wait does not start a second timer.
    if (m_elements.empty()) {
        if (!m_openAutomatic) {
            m_openAutomatic = true;
            Invoke("SkipShow", wait_data_duration);
        }
        return;
    }
    m_openAutomatic = false;
    const bool anyActive = std::any_of(m_elements.begin(), m_elements.end(), [](const auto& e) {
        return e.alive() && e->gameObject()->activeSelf();
    });
    if (!anyActive) {
        if (adsBox) adsBox->SwitchToNextScene();
        return;
    }
    if (gamesContainer) gamesContainer->gameObject()->SetActive(true);
    if (blocker) blocker->SetActive(true);
    PlayShowSound(LocalizationManager::GetLanguage());
    if (gamesContainer) {
        // The present scale is read before it is zeroed, since it is the end value of the growth;
        // its x value is used for all three axes. The lambdas hold checked references, because the
        // panel can be destroyed while it grows.
        const float target = gamesContainer->localScale().x;
        gamesContainer->localScale(engine::Vector3(0, 0, 0));
        engine::Ref<engine::RectTransform> container = gamesContainer;
        auto grow = std::make_shared<DoSmoothInstruction>(0.f, target, grow_duration, [container](float v) {
            if (container.alive()) container->localScale(engine::Vector3(v, v, v));
        });
        engine::Ref<HomeChildrenBox> self(this);
        grow->SetUnscaleTime(true).OnComplete([self] {
            if (self.alive()) self->UnlockItems();
        });
        StartCoroutine(grow);
    } else {
        UnlockItems();
    }
    // InitContent reads this flag to choose the single card, so it is cleared only once the panel
    // is shown.
    HomeAdsBaseOffer::nextShowByOpenNotify(false);
}

void HomeChildrenBox::SkipShow() {
    if (m_openAutomatic && adsBox) adsBox->SwitchToNextScene();
}

void HomeChildrenBox::PlayShowSound(Languages::Language lang) {
    auto* fx = AudioController::GetGroup(StreamGroup::FX);
    if ((fx && fx->IsMuted()) || !m_audioSource) return;
    // At most two rounds: the asked language, then English. An entry that matches but has no clip
    // ends the search without a sound.
    for (;;) {
        auto it = std::find_if(soundsOnShowIcons.begin(), soundsOnShowIcons.end(),
                               [lang](const LocalizationAudio& a) { return a.lang == lang; });
        if (it != soundsOnShowIcons.end()) {
            if (it->clip) m_audioSource->PlayOneShot(it->clip, fx ? fx->Volume() : 1.f);
            return;
        }
        if (lang == Languages::Language::English) return;
        lang = Languages::Language::English;
    }
}

void HomeChildrenBox::UnlockItems() {
    m_isReadyToOpen = true;
    for (auto& e : m_elements)
        if (e.alive() && e->button) e->button->interactable(true);
    OnOpenCard(); // arms the way out at once when no card has a game to open
}

bool HomeChildrenBox::OnOpenMarket(const std::string& alias) {
    (void)alias;
    // The first call wins and returns true; the flag is not reset in this class, so later calls
    // get false.
    if (m_isMarketOpen) return false;
    m_isMarketOpen = true;
    return true;
}

void HomeChildrenBox::OnOpenCard() {
    // Cards whose game never arrived cannot open; they do not hold the box (else nothing would lead out).
    const bool done = std::all_of(m_elements.begin(), m_elements.end(), [](const auto& e) {
        return !e.alive() || !e->gameObject()->activeSelf() || e->isOpen() || e->targetAlias().empty();
    });
    // Runs from UnlockItems and from the cards' OnOpenCard, so m_blockerArmed keeps a second click
    // handler from being added to the blocker.
    if (!done || !blocker || m_blockerArmed) return;
    m_blockerArmed = true;
    blocker->AddComponent<PointerClickHandler>()->OnClick({this, &HomeChildrenBox::OnBlockerclick});
}

void HomeChildrenBox::OnBlockerclick(engine::PointerEventData* e) {
    (void)e;
    if (adsBox) adsBox->SwitchToNextScene();
}

void HomeChildrenBox::OnApplicationPause(bool pause) {
    // pause is false on the return to the game, so only a return after a store visit closes the
    // box.
    if (!m_isMarketOpen || pause) return;
    gameObject()->SetActive(false);
    if (adsBox) adsBox->SwitchToNextScene();
}

} // namespace KWB::PopularNotify
