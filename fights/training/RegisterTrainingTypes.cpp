/*
 * Describes the flower training component to the TypeRegistry, with its scene references, its tie
 * counter and three of its methods.
 */
#include "fights/training/RegisterTrainingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "fights/training/FlowerSceneTraining.h"

void RegisterTrainingTypes() {
    using engine::TypeRegistry;
    using T = FlowerSceneTraining;
    // GoSpike and GoStrip are repeated by these very strings in FlowerSceneTraining, so the names
    // have to match there.
    TypeRegistry::Component<T>("FlowerSceneTraining")
        .Base<engine::Behaviour>()
        .Field("auraButton", &T::auraButton)
        .Field("strip", &T::strip)
        .Field("spikeTemplate", &T::spikeTemplate)
        .Field("BossAnim", &T::BossAnim)
        .Field("start_pos", &T::start_pos)
        .Field("currentStrip", &T::currentStrip)
        .Field("bullet", &T::bullet)
        .Field("countBraided", &T::countBraided)
        .Method("GoSpike", &T::GoSpike)
        .Method("GoStrip", &T::GoStrip)
        .Method("CheckCollision", &T::CheckCollision);
}
