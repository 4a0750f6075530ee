/*
 * Drives one card through closed, turning and open. Init wires the button and the closed look, and
 * SetContent supplies the picture and the alias that later steps depend on. The first tap starts
 * the flip coroutine, and a tap on the open card reports the promotion and opens the store link. A
 * card with an empty alias turns but never becomes open.
 */
#include "ads/popularity/HomeAdsChildrenElem.h"

#include "ads/popularity/HomeAdsBaseOffer.h"
#include "ads/promo/ServerContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/bridges/NativeNotifications.h"
#include "framework/core/ConstSettings.h"

#include <algorithm>

namespace KWB::PopularNotify {

void HomeAdsChildrenElem::Init(std::shared_ptr<engine::Sprite> marketSprite,
                               std::shared_ptr<engine::Sprite> closedSprite,
                               std::shared_ptr<engine::Sprite> openSprite, bool isReadyToOpen) {
    // Call Init once per card: each call adds another click listener.
    if (button) button->onClick().AddListener({this, &HomeAdsChildrenElem::OnPointerClick});
    if (marketIcon) {
        if (marketSprite) {
            marketIcon->sprite(std::move(marketSprite));
            marketIcon->color(engine::Color::white());
        } else {
            // Without a market picture the icon is made fully transparent instead of showing an
            // old or blank sprite.
            marketIcon->color(engine::Color(1, 1, 1, 0));
        }
    }
    if (panelIcon) panelIcon->sprite(std::move(closedSprite));
    m_openSprite = std::move(openSprite);
    if (button) button->interactable(isReadyToOpen);
}

void HomeAdsChildrenElem::SetContent(const std::string& alias, std::shared_ptr<engine::Sprite> icon) {
    // The alias is stored only together with a picture, so a card hidden here keeps the alias it
    // had.
    if (!icon || !gameIcon) {
        gameObject()->SetActive(false);
        return;
    }
    gameIcon->sprite(std::move(icon));
    m_targetAlias = alias;
}

void HomeAdsChildrenElem::OnPointerClick() {
    if (!m_isOpen) {
        // Locked until the coroutine ends, so a second tap cannot start another flip over the
        // running one.
        if (button) button->interactable(false);
        StartCoroutine(OpenContentAction());
        return;
    }
    if (m_targetAlias.empty()) return;
    // The alias comes from server data: only a store id goes into a store link.
    if (!ADS::ServerContent::IsStoreAlias(m_targetAlias)) {
        engine::Log::Warning("HomeAdsChildrenElem: the card's alias is not a store id; no store is opened");
        return;
    }
    // An unset delegate allows the opening; a false reply leaves the button usable.
    if (OnOpenMarket && !OnOpenMarket(m_targetAlias)) return;
    if (button) button->interactable(false);
    // The same label goes into the analytics event and the link, so both tell a notification
    // launch from an ordinary one.
    const std::string field = NativeNotifications::GetLaunchIntent() == HomeAdsBaseOffer::ACTION_OPEN_NOTIFY
                                  ? "ChildrenBoxPush"
                                  : "ChildrenBox";
    AnalyticsManager::Log("Promo", field, m_targetAlias);
    const std::string link = ConstSettings::GetUTMLink(m_targetAlias, field, "kwb_referral",
                                                       ConstSettings::GetApplicationAlias(), "");
    if (!link.empty()) engine::Application::OpenURL(link);
}

void HomeAdsChildrenElem::SetAngle(float degrees) {
    transform()->localRotation(engine::Quaternion::Euler(0, degrees, 0));
}

engine::Routine HomeAdsChildrenElem::OpenContentAction() {
    co_await engine::WaitForSeconds(0.2f);
    float angle = 0;
    while (angle < 90) {
        // At 720 degrees per second a quarter turn takes 0.125 s. With frames of 1/60 s the angle
        // grows by 12, and the eighth step is cut from 96 to 90.
        angle = std::min(90.f, angle + flip_speed * engine::Time::deltaTime());
        SetAngle(angle);
        co_await engine::NextFrame{};
    }
    // The card is edge-on at 90 degrees, so the change of face is not seen.
    if (!m_targetAlias.empty()) {
        if (panelIcon) panelIcon->sprite(m_openSprite);
        if (contentGroup) contentGroup->alpha(1);
        if (glassIcon) glassIcon->color(engine::Color(1, 1, 1, 170.f / 255.f));
    }
    // Turning back to 0 instead of on to 180 keeps the new picture from appearing mirrored.
    while (angle > 0) {
        angle -= flip_speed * engine::Time::deltaTime();
        SetAngle(std::max(angle, 0.f));
        co_await engine::NextFrame{};
    }
    transform()->localRotation(engine::Quaternion::identity());
    if (button) button->interactable(true);
    // Without an alias the card is tappable again but still closed, so the next tap repeats the
    // flip.
    if (!m_targetAlias.empty()) {
        if (lightParticle) lightParticle->gameObject()->SetActive(true);
        // Set before the callback, so a handler that asks isOpen already gets true.
        m_isOpen = true;
        if (OnOpenCard) OnOpenCard();
    }
}

} // namespace KWB::PopularNotify
