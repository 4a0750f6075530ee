/*
 * Fills one icon of the strip from a promotion entry and turns a tap into a store visit. Awake
 * finds the image, Init stores the entry's index, alias and sprite, and Action later works from
 * the stored alias alone. Init skips the sprite while img is unset, so Awake has to run first for
 * the icon to appear.
 */
#include "ads/promo/PromoButton.h"

#include "ads/promo/PromoModule.h"
#include "ads/promo/ServerContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/core/ConstSettings.h"

namespace PromoPlugin {

void PromoButton::Awake() {
    img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void PromoButton::Init(const PromoItem& data, int index) {
    item_index = index;
    // An entry without an alias leaves an empty string, which Action refuses, so reusing the
    // button cannot keep the previous entry's link.
    app_alias = data.app_alias.value_or("");
    if (img) img->sprite(data.icon_sprite);
}

void PromoButton::Action() {
    if (app_alias.empty()) {
        engine::Log::Debug("PromoModule: Action error: package_name is empty");
        return;
    }
    // The alias comes from server data: only a store id goes into a store link.
    if (!KWB::ADS::ServerContent::IsStoreAlias(app_alias)) {
        engine::Log::Warning("PromoModule: Action error: the alias is not a store id");
        return;
    }
    const std::string link = KWB::ConstSettings::GetUTMLink(app_alias, "PromoBox", "kwb_referral",
                                                            KWB::ConstSettings::GetApplicationAlias(), "");
    // With no link nothing is opened, and the analytics event below is not logged either.
    if (link.empty()) return;
    if (PromoModule::debug) engine::Log::Debug("PromoModule: " + link);
    engine::Application::OpenURL(link);
    KWB::AnalyticsManager::Log("Promo", "MainMenu", app_alias);
}

} // namespace PromoPlugin
