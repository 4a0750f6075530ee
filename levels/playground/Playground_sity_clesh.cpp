#include "levels/playground/Playground_sity_clesh.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "levels/playground/Egg_controller.h"

void Playground_sity_clesh::Place(Outcome o) {
    if (o == Outcome::Egg) GenerateCleshEgg();
}

void Playground_sity_clesh::GenerateCleshEgg() {
    if (!EggTemplate || !eggPos) {
        engine::Log::Warning("Playground_sity_clesh: no egg template or egg spot");
        return;
    }
    engine::GameObject* egg = engine::Object::Instantiate(EggTemplate.get());
    if (auto* e = egg->GetComponent<Egg_controller>()) e->Appear(parent.get(), eggPos->position());
}
