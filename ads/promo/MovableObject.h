#pragma once
// A strip inside a mask that moves at the carousel's speed: cloned as often as needed to fill the mask, and
// each copy that leaves the mask is moved back by the length of the whole chain.
#include "ads/promo/IMovable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
}

namespace PromoPlugin {

enum class Directions : int { Horizontal = 0, Vertical = 1 };
ENGINE_ENUM_NAMES(Directions, {Directions::Horizontal, "Horizontal"}, {Directions::Vertical, "Vertical"})

class MovableObject : public engine::Behaviour, public IMovable {
public:
    static constexpr int bottom_left_corner = 0;
    static constexpr int top_left_corner = 1;
    static constexpr int top_right_corner = 2;
    static constexpr int bottom_right_corner = 3;

    Directions direction = Directions::Horizontal;
    engine::Ref<engine::RectTransform> obj;
    engine::Ref<engine::RectTransform> mask;
    std::vector<engine::Ref<engine::RectTransform>> items_to_move;
    float speed = 0;
    float acceleration = 1;

    void SetSpeed(float s) override { speed = s; }
    void SetObjInitialPosition();
    void FillInMissingObjects();
    static int GetNecessaryItems(float dist, float dimention);
    int SpawnClones(float dist, engine::Vector2 dimention);
    int SpawnClones(int count, engine::Vector2 dimention);
    void AddObjClone(engine::Vector3 a_pos);
    void Move(float step);
    void CheckBounds(int i, const std::array<engine::Vector3, 4>& frame_corners, engine::Vector2 offset);
    static float GetWidth(const engine::RectTransform& rect);
    static float GetHeight(const engine::RectTransform& rect);
    static float GetDistToRight(const engine::RectTransform& rect);
    static float GetDistToTop(const engine::RectTransform& rect);

public:
    void Start() override;
    void Update() override;
    virtual void ItemRepositioned(int index) { (void)index; }
};

} // namespace PromoPlugin
