#pragma once
// The logo of a screen cover: each time the component is enabled it shows another picture of its list, never
// the one shown last by any cover (the memory lives in the game state). With one picture it shows that one;
// with none it leaves the logo alone.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

class FadeScreenController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> logo;
    std::vector<std::shared_ptr<engine::Sprite>> logoVariants;
    int index = 0;

    void ChangeLogo();

protected:
    void OnEnable() override { ChangeLogo(); }
};
