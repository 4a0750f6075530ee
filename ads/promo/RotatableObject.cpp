/*
 * Turns the object about its z axis by a fixed step in each Update. The step is computed once in
 * SetSpeed, so it does not depend on the frame's duration.
 */
#include "ads/promo/RotatableObject.h"

#include "engine/ui/RectTransform.h"

namespace PromoPlugin {

void RotatableObject::Awake() {
    rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    if (!rect) {
        enabled(false);
        return;
    }
    SetSpeed(speed);
}

void RotatableObject::SetSpeed(float s) {
    speed = acceleration * s;
    // With acceleration 2, passing 0.5 gives 1 degree per Update.
    rotate_per_frame = engine::Quaternion::Euler(0, 0, speed);
}

void RotatableObject::Update() {
    if (speed != 0) transform()->localRotation(transform()->localRotation() * rotate_per_frame);
}

} // namespace PromoPlugin
