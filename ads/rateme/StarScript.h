#pragma once
// One star of the rate-me dialog: a press raises OnStarClicked with its flag and world x; on any star press
// the stars at or left of that x light up and the others dim.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Image;
}

namespace RateMePlugin {

class StarScript : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    /// Whether this star means a positive rating (scene data).
    bool positive = false;
    engine::Ref<engine::Image> img;

    static engine::Event<bool, float>& OnStarClicked();

    void OnPointerDown(engine::PointerEventData& e) override;
    void StarClicked(bool positive, float x);

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace RateMePlugin
