/*
 * Starts a single vertical tween on its own transform through GameTweens.
 */
#include "game/menus/MenuMainCamera.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "game/flow/GameTweens.h"

void MenuMainCamera::Start() {
    GameTweens::Join(engine::tween::MoveY(transform(), 0, 3));
}
