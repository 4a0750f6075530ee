#pragma once
// Shows the load progress of a transition as the fill amount of the image on its object, while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace KWB::SceneManagement {

class LoadingIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> indicator;
    void UpdateIndicator(float progress);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB::SceneManagement
