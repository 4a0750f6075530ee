#pragma once
// The final counter: on the level-won signal (which nothing raises) its rectangle slides to the centre and
// grows to full size.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Counterfinal : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Rct;

    void Show();

public:
    void OnEnable() override;
    void OnDisable() override;
};
