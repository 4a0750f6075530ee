/*
 * Lays a layer's tiles in a row, slides their group as the backdrop advances and reuses them as a
 * ring. ActiveBackground marks the tile to recycle next and ActiveSprite the picture it will get;
 * both start at 0 in Init, which must run before any move. Only forward movement recycles, one
 * tile at most per step.
 */
#include "levels/scenery/ParalaxPlan.h"

#include "engine/core/Random.h"

void ParalaxPlan::Init(engine::Vector2 CamPos, float screen_h_width) {
    if (!BacksSR.empty() && BacksSR[0]) {
        if (Decor) Overlap = 15;
        SpriteShift = BacksSR[0]->bounds().extents.x * 2 + Overlap;
    }
    ScreenHalfWidth = screen_h_width;
    // Set before the loop because SpawnDecoration may pick slots by ActiveSprite, which must match
    // the Sprites[0] given to the tiles.
    ActiveSprite = 0;
    if (BackgroundGroup) {
        const float z = BackgroundGroup->position().z;
        BackgroundGroup->position({CamPos.x + Offset.x, CamPos.y + Offset.y, z});
    }
    if (Decor) Overlap = 8;
    for (std::size_t i = 0; i < BacksT.size(); ++i) {
        const float fi = static_cast<float>(i);
        if (BacksT[i]) BacksT[i]->localPosition({fi * SpriteShift + fi * Overlap, 0, 0});
        if (i < BacksSR.size() && BacksSR[i] && !Sprites.empty()) BacksSR[i]->sprite(Sprites[0]);
        SpawnDecoration(static_cast<int>(i));
    }
    ActiveBackground = 0;
}

void ParalaxPlan::follow(engine::Vector2 shift, engine::Vector2 CamPos, float max_paralax, bool forward) {
    if (!BackgroundGroup) return;
    engine::Vector3 p = BackgroundGroup->position();
    if (forward ? shift.x > 0 : shift.x < 0) p.x -= shift.x * secondPlanParalax + Offset.x;
    // Slower layers get more vertical shift: with factor 2 and a maximum of 4 the depth is 0.5,
    // and a layer at the maximum gets 0.
    const float depth = max_paralax != 0 ? 1 - secondPlanParalax / max_paralax : 1;
    p.y = CamPos.y + Offset.y + y_max_shift * (1 - shift.y) * depth;
    BackgroundGroup->position(p);
}

void ParalaxPlan::MoveBackground(engine::Vector2 shift, engine::Vector2 CamPos, float max_paralax) {
    follow(shift, CamPos, max_paralax, true);
    RepositionBackground(CamPos.x);
}

void ParalaxPlan::MoveBackgroundBack(engine::Vector2 shift, engine::Vector2 CamPos, float max_paralax) {
    follow(shift, CamPos, max_paralax, false);
}

void ParalaxPlan::RepositionBackground(float cam_pos) {
    if (BacksT.empty()) return;
    // With the camera at 0, a half width of 11 and a 20-unit tile, the bound is -27.
    LeftBound = cam_pos - ScreenHalfWidth - 0.8f * SpriteShift;
    const auto active = static_cast<std::size_t>(ActiveBackground) % BacksT.size();
    engine::Transform* tile = BacksT[active].get();
    if (tile && tile->position().x < LeftBound) {
        engine::Vector3 p = tile->localPosition();
        p.x += SpriteShift * static_cast<float>(BacksT.size());
        tile->localPosition(p);
        if (active < BacksSR.size() && BacksSR[active] && ActiveSprite < static_cast<int>(Sprites.size()))
            BacksSR[active]->sprite(Sprites[static_cast<std::size_t>(ActiveSprite)]);
        // Must precede the ActiveBackground step below, since -1 means the tile that index still
        // names.
        SpawnDecoration(-1);
        ActiveBackground = static_cast<int>((active + 1) % BacksT.size());
    }
    // Drawn after the recycle, so that tile's sprite and decorations share one index and the new
    // one waits for the next tile.
    if (!Sprites.empty() && engine::Random::value() < backChangeInteval)
        ActiveSprite = engine::Random::Range(0, static_cast<int>(Sprites.size()));
}
