#include "ads/promo/MovableObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace PromoPlugin {

namespace {
// Places a rectangle at a world point through its anchored position (the layout keeps that one).
void PlaceAt(engine::RectTransform& rect, engine::Vector3 world) {
    const engine::Vector3 delta = world - rect.position();
    engine::Vector3 scale{1, 1, 1};
    if (auto* parent = rect.parent()) scale = parent->lossyScale();
    const float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;
    rect.anchoredPosition(rect.anchoredPosition() + engine::Vector2(delta.x / sx, delta.y / sy));
    engine::Vector3 local = rect.localPosition();
    local.z = 0;
    rect.localPosition(local);
}
} // namespace

void MovableObject::Start() {
    if (!obj) return;
    SetObjInitialPosition();
    items_to_move = {obj};
    ItemRepositioned(0);
    FillInMissingObjects();
}

void MovableObject::Update() {
    Move(speed * acceleration);
}

float MovableObject::GetWidth(const engine::RectTransform& rect) {
    return rect.rect().width * rect.lossyScale().x;
}

float MovableObject::GetHeight(const engine::RectTransform& rect) {
    return rect.rect().height * rect.lossyScale().y;
}

float MovableObject::GetDistToRight(const engine::RectTransform& rect) {
    return GetWidth(rect) * (1 - rect.pivot().x);
}

float MovableObject::GetDistToTop(const engine::RectTransform& rect) {
    return GetHeight(rect) * (1 - rect.pivot().y);
}

void MovableObject::SetObjInitialPosition() {
    if (!obj || !mask) return;
    engine::Vector3 p = obj->position();
    const engine::Vector3 m = mask->position();
    if (direction == Directions::Horizontal)
        p.x = m.x + GetDistToRight(*mask) - GetDistToRight(*obj);
    else
        p.y = m.y + GetDistToTop(*mask) - GetDistToTop(*obj);
    PlaceAt(*obj, p);
}

void MovableObject::FillInMissingObjects() {
    if (!obj || !mask) return;
    if (direction == Directions::Horizontal)
        SpawnClones(GetWidth(*mask), engine::Vector2(-GetWidth(*obj), 0));
    else
        SpawnClones(GetHeight(*mask), engine::Vector2(0, -GetHeight(*obj)));
}

int MovableObject::GetNecessaryItems(float dist, float dimention) {
    if (!(dimention > 0)) return 1;
    const float n = std::ceil((dist - dimention / 2) / dimention);
    return n > 1 ? static_cast<int>(std::fmin(n, 1000.f)) : 1;
}

int MovableObject::SpawnClones(float dist, engine::Vector2 dimention) {
    return SpawnClones(GetNecessaryItems(dist, dimention.magnitude()), dimention);
}

int MovableObject::SpawnClones(int count, engine::Vector2 dimention) {
    if (!obj) return 0;
    const engine::Vector3 origin = obj->position();
    for (int k = 1; k <= count; ++k)
        AddObjClone(origin + engine::Vector3(dimention.x, dimention.y, 0) * static_cast<float>(k));
    return count;
}

void MovableObject::AddObjClone(engine::Vector3 a_pos) {
    auto* copy = engine::Object::Instantiate(obj.get(), obj->parent(), false);
    if (!copy) return;
    copy->localScale(obj->localScale());
    copy->localRotation(obj->localRotation());
    copy->anchorMin(obj->anchorMin());
    copy->anchorMax(obj->anchorMax());
    copy->sizeDelta(obj->sizeDelta());
    PlaceAt(*copy, a_pos);
    items_to_move.emplace_back(copy);
    ItemRepositioned(static_cast<int>(items_to_move.size()) - 1);
}

void MovableObject::Move(float step) {
    if (step == 0) return;
    const engine::Vector2 offset =
        direction == Directions::Horizontal ? engine::Vector2(step, 0) : engine::Vector2(0, step);
    std::array<engine::Vector3, 4> corners{};
    if (mask) mask->GetWorldCorners(corners);
    for (std::size_t i = 0; i < items_to_move.size(); ++i) {
        auto& rect = items_to_move[i];
        if (!rect) continue;
        rect->anchoredPosition(rect->anchoredPosition() + offset);
        CheckBounds(static_cast<int>(i), corners, offset);
    }
}

void MovableObject::CheckBounds(int i, const std::array<engine::Vector3, 4>& m, engine::Vector2 offset) {
    if (!mask || !obj || i < 0 || i >= static_cast<int>(items_to_move.size())) return;
    auto& rect = items_to_move[static_cast<std::size_t>(i)];
    if (!rect) return;
    std::array<engine::Vector3, 4> r{};
    rect->GetWorldCorners(r);
    bool left = false;
    if (offset.x > 0) left = m[top_right_corner].x < r[top_left_corner].x;
    if (offset.x < 0) left = m[top_left_corner].x > r[top_right_corner].x;
    if (offset.y > 0) left = left || m[top_left_corner].y < r[bottom_left_corner].y;
    if (offset.y < 0) left = left || m[bottom_left_corner].y > r[top_left_corner].y;
    if (!left) return;
    const float n = static_cast<float>(items_to_move.size());
    const engine::Vector2 unit = offset.normalized() * -1.f;
    const engine::Vector2 chain(obj->rect().width * obj->localScale().x * n,
                                obj->rect().height * obj->localScale().y * n);
    rect->anchoredPosition(rect->anchoredPosition() + engine::Vector2(unit.x * chain.x, unit.y * chain.y));
    ItemRepositioned(i);
}

} // namespace PromoPlugin
