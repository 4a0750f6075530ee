#pragma once
// The menu scene's music: plays BackMusic on MUSIC, looped, at volume 2 when it starts.
#include "engine/core/Behaviour.h"

#include <string>

class MenuController : public engine::Behaviour {
public:
    std::string BackMusic = "Menu_loop";

    void Start() override;
};
