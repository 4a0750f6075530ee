#pragma once
// Shows the load progress of a transition as the width of its rectangle: the maximum anchor becomes (p, 1).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace KWB::SceneManagement {

class LoadingProgressRect : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> transform_;
    void OnLoadProgressChange(float percent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB::SceneManagement
