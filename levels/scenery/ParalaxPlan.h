#pragma once
// One layer ("plan") of a scrolling backdrop: a moving group of tiles that shifts left by the backdrop's
// advance times the layer's factor and follows the camera's y; the leftmost tile, once it is 0.8 tile left of
// the view, moves to the right end with the next sprite. Offset.x is added on every frame of advance, so
// scenes keep it at 0. A layer without tiles is neither measured nor recycled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

class ParalaxPlan : public engine::Behaviour {
public:
    float secondPlanParalax = 2;
    float y_max_shift = 0;
    /// Chance per step of drawing the next sprite index (1 or more: every step).
    float backChangeInteval = 30;
    float SpriteShift = 0;
    float Overlap = 0;
    float LeftBound = 0;
    float ScreenHalfWidth = 0;
    int ActiveBackground = 0;
    int ActiveSprite = 0;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Ref<engine::Transform> BackgroundGroup;
    engine::Vector2 Offset;
    std::vector<engine::Ref<engine::Transform>> BacksT;
    std::vector<engine::Ref<engine::SpriteRenderer>> BacksSR;
    engine::Vector3 tmpV3;
    bool Decor = false;

    void Init(engine::Vector2 CamPos, float screen_h_width);
    void MoveBackground(engine::Vector2 shift, engine::Vector2 CamPos, float max_paralax);
    void MoveBackgroundBack(engine::Vector2 shift, engine::Vector2 CamPos, float max_paralax);
    void RepositionBackground(float cam_pos);

    virtual void Release() {}
    virtual void SpawnDecoration(int) {}

private:
    void follow(engine::Vector2 shift, engine::Vector2 CamPos, float max_paralax, bool forward);
};
