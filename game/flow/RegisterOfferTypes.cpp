/*
 * Registers the game's four scene offers by type and name.
 */
#include "game/flow/RegisterOfferTypes.h"

#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "game/flow/HomeAdsOffer.h"
#include "game/flow/InterstitialAdsOffer.h"
#include "game/flow/RateMeOffer.h"
#include "game/flow/SleeplessSceneOffer.h"

// Each string is the class's qualified name with dots for "::". A new offer class needs its own
// line here, and its place among the calls sets its place in the registration order.
void RegisterOfferTypes() {
    using namespace KWB::SceneManagement;
    InitializeSceneOfferAttribute::Add<InterstitialAdsOffer>("KWB.SceneManagement.InterstitialAdsOffer");
    InitializeSceneOfferAttribute::Add<SleeplessSceneOffer>("KWB.SceneManagement.SleeplessSceneOffer");
    InitializeSceneOfferAttribute::Add<KWB::PopularNotify::HomeAdsOffer>("KWB.PopularNotify.HomeAdsOffer");
    InitializeSceneOfferAttribute::Add<RateMePlugin::RateMeOffer>("RateMePlugin.RateMeOffer");
}
