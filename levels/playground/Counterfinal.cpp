/*
 * Listens for the level-won signal while enabled and then runs two tweens side by side on one
 * rectangle, a 1 s slide and a 0.5 s growth.
 */
#include "levels/playground/Counterfinal.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PlaygroundController.h"

void Counterfinal::OnEnable() {
    PlaygroundController::LevelWon += PlaygroundController::CallBack(this, &Counterfinal::Show);
}

void Counterfinal::OnDisable() {
    PlaygroundController::LevelWon -= PlaygroundController::CallBack(this, &Counterfinal::Show);
}

void Counterfinal::Show() {
    if (!Rct) return;
    // The slide's callbacks run on later frames, so they hold a Ref and test it in case the
    // rectangle is gone.
    engine::Ref<engine::RectTransform> r = Rct;
    GameTweens::Join(engine::tween::Value(
        Rct.get(), [r] { return r ? r->anchoredPosition() : engine::Vector2(); },
        [r](engine::Vector2 v) {
            if (r) r->anchoredPosition(v);
        },
        engine::Vector2(0, 0), 1.f));
    GameTweens::Join(engine::tween::Scale(Rct.get(), engine::Vector3(1, 1, 1), 0.5f));
}
