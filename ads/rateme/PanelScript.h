#pragma once
// The rate-me dialog's dimmed background and root: fades its image towards 100/255 alpha in real time, is an
// ordered view under `order` (scaled to 0 while a view above hides it) and plays the voice line when enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/IOrderedView.h"

namespace engine {
class Image;
}

namespace RateMePlugin {

class PanelScript : public engine::Behaviour, public KWB::IOrderedView {
public:
    static constexpr float target_alpha = 100.f / 255.f;

    bool animate = false;
    engine::Ref<engine::Image> img;
    int order = 0;

    void OnVisibilityChanged(bool visible) override;
    void ShowBackground();

public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace RateMePlugin
