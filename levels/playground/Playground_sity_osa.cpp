/*
 * Sends one little osa from a spawn point drawn evenly from the list.
 */
#include "levels/playground/Playground_sity_osa.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "levels/playground/LittleOsa_controller.h"

void Playground_sity_osa::GenerateSmallOsa() {
    // An empty list must stop here, since the index drawn below would have no element to refer to.
    // Three points give an index of 0, 1 or 2.
    if (smallOsaPoses.empty()) {
        engine::Log::WarningOnce("Playground_sity_osa.poses", "Playground_sity_osa: no spawn points");
        return;
    }
    const auto& at = smallOsaPoses[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(smallOsaPoses.size())))];
    auto* osa = Launch<LittleOsa_controller>("LittleOsa", at.get(), smallOsa);
    if (!osa) return;
    osa->Move();
    Attach(osa->gameObject(), 0, false);
}
