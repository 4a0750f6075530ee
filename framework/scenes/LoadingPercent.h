#pragma once
// Shows the load progress of a transition as a percent text ("45.0 %") on its object, while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace KWB::SceneManagement {

class LoadingPercent : public engine::Behaviour {
public:
    engine::Ref<engine::Text> percent_field;
    void UpdatePercent(float percent);
    /// p x 100 with one decimal and the percent sign.
    static std::string Format(float percent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB::SceneManagement
