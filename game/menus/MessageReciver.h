#pragma once
// A message that blinks three times on a white back, then sends its cloud drifting up and left as it grows.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

class MessageReciver : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> Back;
    engine::Ref<engine::SpriteRenderer> Message;
    engine::Ref<engine::Transform> Cloud;

    void ReciveMessage();
    void CloudAppear();
};
