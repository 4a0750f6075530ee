/*
 * Converts the speed to a quaternion once, in the setter, so Update only multiplies;
 * `current_speed` is read in Awake, and later changes must go through `speed`.
 */
#include "framework/ui/EndlessRotation.h"

#include "engine/core/Transform.h"

namespace KWB {

void EndlessRotation::Awake() {
    speed(current_speed);
}

void EndlessRotation::speed(engine::Vector3 v) {
    m_speed = v;
    m_perFrame = engine::Quaternion::Euler(v);
}

void EndlessRotation::Update() {
    transform()->localRotation(transform()->localRotation() * m_perFrame);
}

} // namespace KWB
