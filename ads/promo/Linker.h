#pragma once
// Scene-data subclasses of the promotion widgets; they behave exactly as their bases.
#include "ads/promo/MovableIcon.h"
#include "ads/promo/MovableObject.h"
#include "ads/promo/PromoAnimatedUI.h"
#include "ads/promo/PromoButton.h"
#include "ads/promo/PromoUI.h"
#include "ads/promo/RotatableObject.h"

namespace KWB::Linker {

class PromoUI : public PromoPlugin::PromoUI {};
class PromoAnimatedUI : public PromoPlugin::PromoAnimatedUI {};
class MovableObject : public PromoPlugin::MovableObject {};
class MovableIcon : public PromoPlugin::MovableIcon {};
class PromoButton : public PromoPlugin::PromoButton {};

} // namespace KWB::Linker

namespace PromoPlugin::Linker {

class RotatableObject : public PromoPlugin::RotatableObject {};

} // namespace PromoPlugin::Linker
