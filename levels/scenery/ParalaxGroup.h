#pragma once
// A holder of backdrop layers for scene data; no behaviour.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "levels/scenery/ParalaxPlan.h"

#include <vector>

class ParalaxGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<ParalaxPlan>> Paralaxers;
};
