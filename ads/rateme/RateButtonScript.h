#pragma once
// The rate-me dialog's rate button: unless `ignoreStars`, it waits (not interactable, animator off) for a
// star; a click raises OnRateClicked while interactable. With `ignoreStars` a click counts as positive.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace RateMePlugin {

class RateButtonScript : public engine::Behaviour {
public:
    bool ignoreStars = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> btn;

    static engine::Event<>& OnRateClicked();

    void OnStar(bool positive, float x);
    void OnClick();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace RateMePlugin
