#pragma once
// A button that shows and hides a panel with its fade.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SettingButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Fade;
    engine::Ref<engine::GameObject> Panel;
    bool onScreen = false;

    void ShowSettings() {
        onScreen = !onScreen;
        if (Fade.alive()) Fade->SetActive(onScreen);
        if (Panel.alive()) Panel->SetActive(onScreen);
    }
};
