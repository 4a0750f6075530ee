#pragma once
// Motions asked of any transform or object directly: each gives the object a TransformItem when it has none
// and calls the item's operation with the object's own transform (or object) as the one to move.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

class TransformItem;

class TransformExtensions {
public:
    /// The object's TransformItem, added when missing.
    static TransformItem* ItemOf(engine::GameObject* go);

    static void MoveTo(engine::Transform* transform, engine::Transform* to, float speed);
    static void MoveTowardsTo(engine::Transform* transform, engine::Transform* to, float speed);
    static void Rotate(engine::Transform* transform, engine::Transform* to, float speed);
    static void Rotate(engine::Transform* transform, engine::Vector3 to, float speed);
    static void Scale(engine::Transform* transform, engine::Vector3 to, float speed);
    static void Scale(engine::Transform* transform, engine::Transform* to, float speed);
    static void LerpColor(engine::Transform* transform, float colorTarget_a, float speed);
    static void LerpColor(engine::Transform* transform, engine::Color col, float speed);
    static void LerpColor(engine::GameObject* go, float colorTarget_a, float speed);
    static void LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed);
};
