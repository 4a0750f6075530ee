#pragma once
// Turns its object by `speed` Euler degrees every frame (so the spin follows the frame rate).
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace KWB {

class EndlessRotation : public engine::Behaviour {
public:
    engine::Vector3 current_speed{0, 0, 1};

    engine::Vector3 speed() const { return m_speed; }
    void speed(engine::Vector3 v);
    engine::Quaternion rotate_per_frame() const { return m_perFrame; }

    void Update() override;

protected:
    void Awake() override;

private:
    engine::Vector3 m_speed{0, 0, 1};
    engine::Quaternion m_perFrame = engine::Quaternion::Euler(0, 0, 1);
};

} // namespace KWB
