#pragma once
// The home-ads scene offer (priority -100): while interstitials are allowed on a mobile platform it sends a
// scene change to the box scene when forced (the application was opened from the promotional notification,
// or `is_force_show`), and shows an undelayed interstitial when the box scene is left, unless this is a
// children's game. Empty on iPhone. The game's subclass names the box scene and the scenes it follows.
#include "framework/scenes/SceneOfferBase.h"

#include <string>

namespace KWB::PopularNotify {

class HomeAdsBaseOffer : public SceneManagement::SceneOfferBase {
public:
    static constexpr const char* ACTION_OPEN_NOTIFY = "NotificationPushAds";
    /// The app was started from the promotional notification and the box has not been shown yet.
    static bool nextShowByOpenNotify();
    static void nextShowByOpenNotify(bool value);

    explicit HomeAdsBaseOffer(bool is_force_show = false);

    bool is_force_show() const { return field_force_show; }
    void is_force_show(bool value);

    int priority() const override { return -100; }
    bool IsValid() override;
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    float Interval(const std::string& current_scene) override;
    OfferReply OnClose() override;

protected:
    bool field_force_show = false;

private:
    static void EnsureInit();
};

} // namespace KWB::PopularNotify
