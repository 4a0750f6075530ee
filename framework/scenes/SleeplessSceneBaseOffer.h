#pragma once
// The keep-awake offer: sets the screen's sleep timeout for the target scene (never for its scenes, 60 s
// otherwise); it never stops a change.
#include "framework/scenes/ISceneOffer.h"

namespace KWB::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() final;
    bool IsValid() final;
    int priority() const final { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    std::optional<std::string> OfferScene() final { return std::nullopt; }

    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(const std::string& target_scene);
    std::optional<std::vector<std::string>> ScenesList() override = 0;

    /// Never when true, else 60 seconds.
    static void SetSleepTimeout(bool neverSleep);
};

} // namespace KWB::SceneManagement
