#pragma once
// The final fight's hint hand: shows up at a card and, every 2 s for at most 50 rounds, fades in, moves to
// the slot, fades out and jumps back to the card; then it hides. Its tweens carry the id 1.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class Hand : public engine::Behaviour {
public:
    static constexpr int kTweenId = 1;
    static constexpr int kRounds = 50;

    engine::Ref<engine::SpriteRenderer> sprite;

    void Show(engine::Vector3 position);
    void Move(engine::Vector3 moveToPosition, engine::Vector3 moveFromposition);
    void StopMove();
    void Hide();
};
