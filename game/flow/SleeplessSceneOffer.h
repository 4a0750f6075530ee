#pragma once
// The screen never sleeps in the road cut-scene and the cat scene, and sleeps after 60 seconds elsewhere.
#include "framework/scenes/SleeplessSceneBaseOffer.h"

#include <string>
#include <vector>

namespace KWB::SceneManagement {

class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    std::vector<std::string> slepless_scenes;

    SleeplessSceneOffer();

    std::optional<std::vector<std::string>> ScenesList() override { return slepless_scenes; }
};

} // namespace KWB::SceneManagement
