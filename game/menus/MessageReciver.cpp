/*
 * Runs two steps in a chain: the end of the Message blink starts the cloud's move and growth.
 */
#include "game/menus/MessageReciver.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "game/flow/GameTweens.h"

void MessageReciver::ReciveMessage() {
    if (Back.alive()) Back->color(engine::Color::white());
    if (!Message.alive()) return;
    engine::Ref<MessageReciver> self(this);
    // Six yoyo loops of 0.5 seconds are three fades out and back, 3 seconds in all, ending at the
    // starting alpha.
    GameTweens::Join(engine::tween::Fade(Message.get(), 0, 0.5f)
                         .WithLoops(6, engine::tween::LoopType::Yoyo)
                         .OnComplete([self] {
                             if (self.alive()) self->CloudAppear();
                         }));
}

void MessageReciver::CloudAppear() {
    if (!Cloud.alive()) return;
    // x and y are offsets, z is absolute: a cloud at (10, 2) goes to (6, 3.5, 0.2).
    const engine::Vector3 p = Cloud->localPosition();
    GameTweens::Join(engine::tween::MoveLocal(Cloud.get(), {p.x - 4, p.y + 1.5f, 0.2f}, 2));
    GameTweens::Join(engine::tween::Scale(Cloud.get(), 1.5f, 2));
}
