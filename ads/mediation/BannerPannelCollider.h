#pragma once
// A box collider over the banner's area, so that touches on the banner do not reach the objects under it:
// it grows on both sides by the banner's height times `margin` and extends from the anchored screen edge.
// While no banner is shown (a size of zero) the box is disabled.
#include "ads/mediation/BannerListener.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Camera;
} // namespace engine

namespace KWB::ADS::Core {

class BannerPannelCollider : public BannerListener {
public:
    float margin = 0.2f;
    engine::Ref<engine::BoxCollider2D> collider2d;
    engine::Ref<engine::Camera> mainCamera;

    void BannerUpdated(engine::Vector2 sz, engine::Vector2 anchor) override;

public:
    void Awake() override;
};

} // namespace KWB::ADS::Core
