#pragma once
// A plain time-end panel for scenes without the game's result panel: it shows its panel and plays
// "fireworks"; its button leads to the fight of the current monster.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TimeEndPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;

    void CallResultPanel();
    void GoToNextScene();
};
