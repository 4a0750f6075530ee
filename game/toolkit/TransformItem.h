#pragma once
// Runs on its own object at most one move, one rotation, one scale and one colour fade at a time, each as a
// routine hosted here: its first step runs inside the call, then one step at the end of every frame (the
// calling frame included), with the factor (game-time frame length) x speed. A new request of a kind stops
// the running one of that kind; a stopped routine leaves its busy flag as it was.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

class TransformItem : public engine::Behaviour {
public:
    bool isInMoveNow = false;
    bool isInScaleNow = false;
    bool isInRotateNow = false;
    engine::Coroutine curMover, curScaler, curRotator, curColorLerper;

    /// Lerp move of `from`'s (x, y) to `to`'s, z 0; arrives within 0.005.
    void MoveToCorrectPlace(engine::Transform* from, engine::Transform* to, float speed);
    /// Constant-speed move (speed in units per second); arrives exactly.
    void MoveToCorrectPlaceTowards(engine::Transform* from, engine::Transform* to, float speed);
    /// To `to`'s world rotation.
    void Rotate(engine::Transform* from, engine::Transform* to, float speed);
    /// To the rotation of Euler angles `to` (degrees).
    void Rotate(engine::Transform* from, engine::Vector3 to, float speed);
    /// To the local scale `to`; arrives when the x scale does.
    void Scale(engine::Transform* from, engine::Vector3 to, float speed);
    void Scale(engine::Transform* from, engine::Transform* to, float speed);
    /// Alpha fade of go's sprites (ColorLimit not consulted).
    void LerpColor(engine::GameObject* go, float colorTarget_a, float speed);
    /// Colour fade of go's sprites (see ColorLimit).
    void LerpColor(engine::GameObject* go, engine::Color col, float speed);
    /// Alpha fade of go's interface pictures and texts.
    void LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed);

    void StopMover();
    void StopRotator();
    void StopScale();
    void StopColorLerp();

private:
    void Restart(engine::Coroutine& handle, engine::Routine routine);
    engine::Routine Move(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to, float speed,
                         bool constantSpeed);
    engine::Routine Turn(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to,
                         engine::Quaternion angles, float speed);
    engine::Routine Grow(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to,
                         engine::Vector3 scale, float speed);
};
