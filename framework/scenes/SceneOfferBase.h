#pragma once
// A reusable scene offer: steps in when its scenes are left (by default with internet reachable and at most
// once every 120 seconds of game time) by redirecting the transition to its own scene.
#include "framework/scenes/ISceneOffer.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace KWB::SceneManagement {

class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 120.f;

    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;

    int priority() const override = 0;
    std::optional<std::string> OfferScene() override = 0;
    std::optional<std::vector<std::string>> ScenesList() override = 0;
    bool IsValid() override { return true; }
    bool IsEmpty() override;
    virtual bool CanBeShown(const std::string& current_scene);
    virtual float Interval(const std::string& current_scene);
    virtual OfferReply OnShow(const std::string& current_scene);
    virtual OfferReply OnClose();

    /// Fixed decision order: own scene targeted, own scene left, same scene, interval and CanBeShown.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

    std::string target_scene() const;
    bool IsDelayShowPassed(const std::string& current_scene);
    bool IsInvalidOfferScene(const std::optional<std::string>& scene_name);
    bool IsInvalidScenesList(const std::optional<std::vector<std::string>>& list);
    bool SceneExistInBuild(const std::string& scene_name);
};

} // namespace KWB::SceneManagement
