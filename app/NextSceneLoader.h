#pragma once
// Loads the scene named by `next` once it starts (the first scene hands over to the menu with it).
#include "engine/core/Behaviour.h"

#include <string>

namespace gorva {

class NextSceneLoader : public engine::Behaviour {
public:
    std::string next;
    void Start() override;
    static void Register();
};

} // namespace gorva
