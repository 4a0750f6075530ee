#pragma once
// The pause panel that slides in from the right: its button (and the back key, after a save) toggles it and
// raises PauseButtonPressed, so the game's pause toggles with it. The slide and the fade run on unscaled
// time.
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PauseSlider : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;

    static engine::Event<>& PauseButtonPressed() { return s_pauseButtonPressed; }
    static engine::Event<>& PauseSliderFinished() { return s_pauseSliderFinished; }

    engine::Ref<engine::Image> Fade;
    engine::Ref<engine::BoxCollider> FadeColl;
    engine::Ref<engine::RectTransform> Slider;
    bool sliderShown = false;
    bool isMoving = false;
    float sliderDeuration = 0.5f;
    engine::Vector2 sliderOffset{-8.5f, 0};

    void ShowMenu();
    /// When the panel is out: toggles it and answers true.
    bool OnEsc();
    void EscPressed(engine::KeyCode k);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Event<> s_pauseButtonPressed;
    static engine::Event<> s_pauseSliderFinished;
    engine::tween::Tween m_slide, m_fade;
};
