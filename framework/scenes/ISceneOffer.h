#pragma once
// An object the scene loader asks at every scene change whether it wants to step in.
#include "framework/scenes/OfferReply.h"

#include <optional>
#include <string>
#include <vector>

namespace KWB {

class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;
    /// Asked once when registered; an empty offer is never registered.
    virtual bool IsEmpty() = 0;
    /// Asked before each use; an invalid offer is removed for good.
    virtual bool IsValid() = 0;
    /// Higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// The scene names the offer is about (absent: none).
    virtual std::optional<std::vector<std::string>> ScenesList() = 0;
    /// The offer's own scene, or absent.
    virtual std::optional<std::string> OfferScene() = 0;
};

} // namespace KWB
