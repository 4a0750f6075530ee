/*
 * Installs the small-banner lifecycle at start-up and answers where the banner shows, from the
 * game's table and the base.
 */
#include "game/flow/SmallBannerLifecycle.h"

#include "framework/core/AwakeStatic.h"
#include "framework/core/ServiceFade.h"

namespace KWB::ADS {

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done(typeid(SmallBannerLifecycle));
    auto lifecycle = Core::SmallBannerAdLifecycle::Create<SmallBannerLifecycle>();
    ServiceFade::AddReceiver(lifecycle.get()); // already held: the service keeps one of equal receivers
}

// Both must agree: the table can only hide a banner that the base would show, never force one.
bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) {
    return BannerRules::IsVisibleOnScene(scene_name) && SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

// The position comes from the table alone; the base is not asked.
AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) {
    return BannerRules::GetPositionOnScene(scene_name);
}

} // namespace KWB::ADS
