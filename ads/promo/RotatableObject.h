#pragma once
// A decoration of the promotion strip that turns at the strip's speed (degrees per frame step).
#include "ads/promo/IMovable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class RectTransform;
}

namespace PromoPlugin {

class RotatableObject : public engine::Behaviour, public IMovable {
public:
    engine::Ref<engine::RectTransform> rect;
    float speed = 0;
    float acceleration = 1;
    engine::Quaternion rotate_per_frame;

    void SetSpeed(float s) override;

public:
    void Awake() override;
    void Update() override;
};

} // namespace PromoPlugin
