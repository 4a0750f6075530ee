#include "game/flow/RegisterOfferTypes.h"

#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "game/flow/HomeAdsOffer.h"
#include "game/flow/RateMeOffer.h"
#include "game/flow/SleeplessSceneOffer.h"

// InterstitialAdsOffer is not marked yet: a transition it joins waits for the ads manager's closed event,
// which never comes where no ads manager runs.
void RegisterOfferTypes() {
    using namespace KWB::SceneManagement;
    InitializeSceneOfferAttribute::Add<SleeplessSceneOffer>("KWB.SceneManagement.SleeplessSceneOffer");
    InitializeSceneOfferAttribute::Add<KWB::PopularNotify::HomeAdsOffer>("KWB.PopularNotify.HomeAdsOffer");
    InitializeSceneOfferAttribute::Add<RateMePlugin::RateMeOffer>("RateMePlugin.RateMeOffer");
}
