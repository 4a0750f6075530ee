/*
 * Takes the front of the hit list without sorting it, so overlapping colliders are told apart only
 * by the order physics reports.
 */
#include "game/toolkit/MoveToPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

engine::GameObject* MoveToPoint::CheckPoint(engine::Vector2 point) {
    const auto hits = engine::Physics2D::OverlapPointAll(point, 1);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}
