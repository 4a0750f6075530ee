#pragma once
// The title sequence: rain from the start, sounds on the clip's events, the menu music, then a direct load of
// "MainMenu" (no transition, fade or scene offer; the title's sounds are not stopped by it).
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/PlayingSound.h"

#include <string>
#include <vector>

class MainMenuController : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::GameObject>> UIElements;
    std::vector<engine::Ref<engine::SpriteRenderer>> allObjectPartTwo;
    engine::Ref<engine::Animator> anim;
    KWB::Audio::PlayingSound rainSounds;
    std::string BackMusic = "Menu_loop";

    void Start() override;

    void PlayRain();
    void StopPlayRain();
    void SetThunder();
    void SetFlash();
    void SetWhooh();
    void SetLogoFallSound();
    void SetTitleSound();
    void ShowUIElements();
};
