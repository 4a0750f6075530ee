/*
 * Turns static events of the fight controller, the big monster and the two road controllers into
 * tweens on the main camera. The handlers look the camera up at the moment of the event and do
 * nothing if there is none. Full moves set z to -10, whatever the event's position holds.
 * CamMoveToRight and CamMoveBack hang on no event here and work as a pair that changes zoom and x
 * together.
 */
#include "fights/final_fight/C_CamMove.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/render/Camera.h"
#include "fights/final_fight/AllFightController.h"
#include "fights/final_fight/C_MainBoss.h"
#include "game/flow/GameTweens.h"
#include "levels/travel/C_RoadMyltController.h"
#include "levels/travel/RoadController.h"

namespace tw = engine::tween;
using Self = C_CamMove;

namespace {
constexpr float kMoveSeconds = 3;

engine::Transform* cameraTransform() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->transform() : nullptr;
}
} // namespace

float C_CamMove::FightViewX(float aspect) {
    // The aspect is cut to whole hundredths: 4:3 gives 133, inside 131 to 139, so x is -1.3, while
    // 16:9 gives 177 and x is 0.
    const int a = static_cast<int>(aspect * 100);
    return a >= 131 && a <= 139 ? -1.3f : 0.f;
}

void C_CamMove::OnEnable() {
    AllFightController::MoveCam += engine::Delegate<void()>(this, &Self::CamMoveAllFight);
    AllFightController::MoveCamBack +=
        engine::Delegate<void(engine::Vector3)>(this, &Self::CamMoveAllFightBack);
    C_MainBoss::CamShake += engine::Delegate<void()>(this, &Self::CamShake);
    RoadController::MoveToRoad += engine::Delegate<void(engine::Vector3)>(this, &Self::CamMovePlaygroundRoad);
    C_RoadMyltController::MoveToRoad +=
        engine::Delegate<void(engine::Vector3)>(this, &Self::CamMovePlaygroundRoad);
}

// The events are static, so a handler left behind would be called on a component that is disabled
// or gone.
void C_CamMove::OnDisable() {
    AllFightController::MoveCam -= engine::Delegate<void()>(this, &Self::CamMoveAllFight);
    AllFightController::MoveCamBack -=
        engine::Delegate<void(engine::Vector3)>(this, &Self::CamMoveAllFightBack);
    C_MainBoss::CamShake -= engine::Delegate<void()>(this, &Self::CamShake);
    RoadController::MoveToRoad -= engine::Delegate<void(engine::Vector3)>(this, &Self::CamMovePlaygroundRoad);
    C_RoadMyltController::MoveToRoad -=
        engine::Delegate<void(engine::Vector3)>(this, &Self::CamMovePlaygroundRoad);
}

void C_CamMove::CamMoveAllFight() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    GameTweens::Join(tw::Move(cam->transform(), {FightViewX(cam->aspect()), 0, -10}, kMoveSeconds));
}

void C_CamMove::CamMoveAllFightBack(engine::Vector3 pos) {
    if (auto* t = cameraTransform()) GameTweens::Join(tw::Move(t, {pos.x, pos.y - 2, -10}, kMoveSeconds));
}

void C_CamMove::CamShake() {
    if (auto* t = cameraTransform()) GameTweens::Join(tw::ShakePosition(t, 1, 1.f, 10, 90));
}

void C_CamMove::CamMovePlaygroundRoad(engine::Vector3 pos) {
    if (auto* t = cameraTransform()) GameTweens::Join(tw::Move(t, {pos.x - 5, 0, -10}, kMoveSeconds));
}

void C_CamMove::CamMoveToRight() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    GameTweens::Join(tw::OrthoSize(cam, 4.6f, 3));
    GameTweens::Join(tw::MoveX(cam->transform(), 6, 2));
}

// Returns to fixed values, size 6.5 and x 0, not to what the camera had before CamMoveToRight. As
// there, x arrives after 2 s and the zoom a second later.
void C_CamMove::CamMoveBack() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    GameTweens::Join(tw::OrthoSize(cam, 6.5f, 3));
    GameTweens::Join(tw::MoveX(cam->transform(), 0, 2));
}
