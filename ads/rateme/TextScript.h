#pragma once
// The rate-me dialog's text: the module's localised text, set when enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace RateMePlugin {

class TextScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txt;

public:
    void Awake() override;
    void OnEnable() override;
};

} // namespace RateMePlugin
