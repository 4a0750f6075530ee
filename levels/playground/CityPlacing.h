#pragma once
// Placing helpers of the meteor, spider and water generators: a 3D street obstacle from a drawn pool, the
// monster's roar, and a ring of explosion objects reused in turn.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace CityPlacing {

/// The five pools of 3D street obstacles.
std::vector<std::string> Obstacles3D();
/// An object from a pool drawn over `names`, at `at`'s world position, made a child of `parent` (world
/// position kept) with local z `z`; null (logged) when a point or the pool is missing.
engine::GameObject* Box3D(const std::vector<std::string>& names, engine::Transform* at,
                          engine::Transform* parent, float z);
/// 2 or 3 s, then `clip` every timeforlevel / 3 whole seconds (at least 1), for ever.
engine::Routine Roar(std::string clip);
/// Restarts the ring's object at `index` under `tr`'s parent at its position and scale, and advances
/// `index` round the ring.
void Explode(const std::vector<engine::Ref<engine::GameObject>>& ring, int& index, engine::Transform* tr,
             float scale);
/// "Start level", "Finish level", "Left level" under the level name.
void Log(const char* level, const char* message);

} // namespace CityPlacing
