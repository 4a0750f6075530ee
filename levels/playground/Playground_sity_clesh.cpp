/*
 * Answers the egg outcome by copying the template and handing the copy's hazard behaviour its
 * parent and position; with either reference unset it warns once and creates nothing.
 */
#include "levels/playground/Playground_sity_clesh.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "levels/playground/ObsticleHazard.h"

void Playground_sity_clesh::GenerateCleshEgg() {
    if (!EggTemplate || !eggPos) {
        engine::Log::WarningOnce("Playground_sity_clesh.egg",
                                 "Playground_sity_clesh: no EggTemplate or eggPos");
        return;
    }
    engine::GameObject* egg = engine::Object::Instantiate(EggTemplate.get());
    if (ObsticleHazard* h = ObsticleHazard::On(egg->transform(), ObsticleHazard::Kind::Egg))
        h->Appear(parent.get(), eggPos->position());
}
