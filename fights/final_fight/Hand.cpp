/*
 * Plays the hint as an empty looping tween whose step callback starts a move, and whose end hides
 * the hand. Show has to come before Move, because it finds the sprite that the fades use. The
 * tweens share one id, so StopMove can end them together.
 */
#include "fights/final_fight/Hand.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"

namespace tw = engine::tween;

namespace {
// One round has room for the move and the fade-out after it, 1 s each.
constexpr float kRoundSeconds = 2;
constexpr float kStepSeconds = 1;
// Alpha runs 0..1: a fade "towards 255" is opaque almost at once.
constexpr float kOpaque = 255;
} // namespace

void Hand::Show(engine::Vector3 position) {
    sprite = engine::Ref<engine::SpriteRenderer>(GetComponentInChildren<engine::SpriteRenderer>(true));
    if (sprite) tw::Fade(sprite.get(), kOpaque, kStepSeconds).WithId(kTweenId);
    transform()->position({position.x, position.y, 0});
    gameObject()->SetActive(true);
}

void Hand::Move(engine::Vector3 moveToPosition, engine::Vector3 moveFromposition) {
    // The callbacks can run after the hand is gone, so they hold a Ref and test it instead of
    // using this.
    engine::Ref<Hand> self(this);
    tw::Tweens::Empty(kRoundSeconds)
        .WithId(kTweenId)
        .WithLoops(kRounds)
        .OnStepComplete([self, moveToPosition, moveFromposition] {
            if (!self) return;
            if (self->sprite) tw::Fade(self->sprite.get(), kOpaque, kStepSeconds).WithId(kTweenId);
            tw::Move(self->transform(), moveToPosition, kStepSeconds)
                .WithId(kTweenId)
                .OnComplete([self, moveFromposition] {
                    if (!self) return;
                    // Without a sprite there is no fade to wait for, so the hand jumps back at
                    // once.
                    if (!self->sprite) {
                        self->transform()->position(moveFromposition);
                        return;
                    }
                    tw::Fade(self->sprite.get(), 0, kStepSeconds)
                        .WithId(kTweenId)
                        .OnComplete([self, moveFromposition] {
                            if (self) self->transform()->position(moveFromposition);
                        });
                });
        })
        .OnComplete([self] {
            if (self) self->Hide();
        });
}

void Hand::StopMove() {
    tw::Tweens::Kill(kTweenId);
}

void Hand::Hide() {
    gameObject()->SetActive(false);
}
