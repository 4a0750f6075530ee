#pragma once
// A victory balloon: tapped (a point ray from the finger on every layer but 2 hitting this balloon's own
// collider) or reaching the object tagged "Finish" at the top, it raises OnPop for the balloon controller.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Finger.h"
#include "engine/physics/Rigidbody2D.h"

#include <cstdint>

class BalloonCenter : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void(engine::Transform* victim, bool destroyer)>;

    /// A balloon is to pop; `destroyer` is true when it reached the top rather than being popped.
    inline static engine::Event<engine::Transform*, bool> OnPop;

    std::int32_t LayerMask = ~(1 << 2);
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Ref<engine::Transform> Center;

    /// Tests the finger's last world position against this balloon.
    void PopBalloon(engine::gestures::Finger& finger);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void ReachedTop(engine::GameObject* other);
    inline static const bool s_reset = engine::StaticReset::Register([] { OnPop.Clear(); });
};
