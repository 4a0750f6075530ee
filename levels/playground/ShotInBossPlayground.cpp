/*
 * Drives one reusable shot visual: Start() stores its rest place, Hit() shows it and tweens it,
 * and a timed LateDisabledFire() puts it back for the next Hit().
 */
#include "levels/playground/ShotInBossPlayground.h"

#include "engine/animation/TransformTweens.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/flow/GameTweens.h"

void ShotInBossPlayground::Start() {
    if (fire) startFirePosition = fire->transform()->localPosition();
}

void ShotInBossPlayground::Hit(float duration) {
    if (!fire) return;
    fire->SetActive(true);
    engine::Vector3 to = fire->transform()->position();
    // With no main camera the target stays the shot's own position, so it shows in place and is
    // still hidden on time.
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 p = engine::Input::mousePosition();
        to = cam->ScreenToWorldPoint(engine::Vector3(p.x, p.y, 0));
        to.z = fire->transform()->position().z;
    }
    GameTweens::Join(engine::tween::Move(fire->transform(), to, duration));
    Invoke("LateDisabledFire", duration);
}

void ShotInBossPlayground::LateDisabledFire() {
    if (!fire) return;
    fire->transform()->localPosition(startFirePosition);
    fire->SetActive(false);
}
