/*
 * Destroys a tile's old decorations and spawns new ones as children of the tile, so that they
 * scroll with it. DecObjects keeps one list per tile, in step with BacksT, and ActiveSprite
 * selects both the slot positions and the templates. Release empties the lists, and the next spawn
 * builds them again.
 */
#include "levels/scenery/ParalaxPlanDecorated.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

void ParalaxPlanDecorated::SpawnDecoration(int background) {
    if (background < 0) background = ActiveBackground;
    const auto tile = static_cast<std::size_t>(background);
    // Equal sizes mean the lists already exist and may hold old decorations; otherwise this is the
    // first spawn and they are only created.
    if (DecObjects.size() == BacksT.size()) {
        if (tile < DecObjects.size())
            for (auto& d : DecObjects[tile])
                if (d) engine::Object::Destroy(d.get());
    } else {
        while (DecObjects.size() < BacksT.size())
            DecObjects.emplace_back();
    }
    if (tile >= DecObjects.size() || tile >= BacksT.size() || !BacksT[tile]) return;
    DecObjects[tile].clear();
    if (ActiveSprite < 0 || ActiveSprite >= static_cast<int>(BackgroundDecPos.size())) return;
    const auto& slots = BackgroundDecPos[static_cast<std::size_t>(ActiveSprite)].Positions;
    engine::Transform* t = BacksT[tile].get();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With emptyDecorationChance 0.3, draws up to 0.3 leave the slot empty.
        if (!(engine::Random::value() > emptyDecorationChance)) continue;
        engine::GameObject* tpl = pickTemplate(static_cast<int>(i));
        if (!tpl) continue;
        engine::GameObject* d =
            engine::Object::Instantiate(tpl, t->position(), engine::Quaternion::identity());
        d->transform()->SetParent(t, true);
        // This local position replaces the one that SetParent worked out.
        d->transform()->localPosition({slots[i].x, slots[i].y, dec_z_offset});
        DecObjects[tile].emplace_back(d);
    }
}

engine::GameObject* ParalaxPlanDecorated::pickTemplate(int slot) const {
    for (const auto& fixed : DecFixedTemplates) {
        if (fixed.ActiveSprite != ActiveSprite) continue;
        for (const auto& data : fixed.Data) {
            if (data.Pos != slot) continue;
            if (engine::Random::value() > DecFixedChance && !data.Templates.empty()) {
                const auto& pick = data.Templates[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(data.Templates.size())))];
                if (pick) return pick.get();
            }
            // Leaves only the slot search, so a later entry for the same sprite can still supply
            // this slot.
            break;
        }
    }
    return nullptr;
}

void ParalaxPlanDecorated::Release() {
    for (auto& list : DecObjects)
        for (auto& d : list)
            if (d) engine::Object::Destroy(d.get());
    DecObjects.clear();
}
