#pragma once
// A loading cover: shown, it dims its panel, shows its text and catches pointer input.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Loading : public engine::Behaviour {
public:
    engine::Ref<engine::GraphicRaycaster> Gr;
    engine::Ref<engine::Image> Panel;
    engine::Ref<engine::Text> LoadingTxt;

    void ShowLoading();
};
