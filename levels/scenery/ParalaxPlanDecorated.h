#pragma once
// A backdrop layer whose tiles carry decorations: per sprite index a list of slots, filled (unless a draw
// leaves the slot empty) from the fixed templates given for that sprite and slot. A slot with no template
// stays empty. Recycling a tile renews its decorations.
#include "engine/core/GameObject.h"
#include "levels/scenery/ParalaxPlan.h"

#include <vector>

class ParalaxPlanDecorated : public ParalaxPlan {
public:
    struct BackDecorPos {
        std::vector<engine::Vector2> Positions;
    };
    struct BackDecorFixedPos {
        int Pos = 0;
        std::vector<engine::Ref<engine::GameObject>> Templates;
    };
    struct BackDecorFixed {
        int ActiveSprite = 0;
        std::vector<BackDecorFixedPos> Data;
    };

    float dec_z_offset = 0.01f;
    /// General templates and their weights: kept for scenes, not used to fill slots.
    std::vector<engine::Ref<engine::GameObject>> DecorationTemplates;
    std::vector<float> DecorationWeights, DecorationWeights2;
    float emptyDecorationChance = 0;
    std::vector<BackDecorPos> BackgroundDecPos;
    std::vector<BackDecorFixed> DecFixedTemplates;
    float DecFixedChance = 0;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> DecObjects;

    ParalaxPlanDecorated() { Decor = true; }
    void Release() override;
    void SpawnDecoration(int background) override;

private:
    engine::GameObject* pickTemplate(int slot) const;
};
