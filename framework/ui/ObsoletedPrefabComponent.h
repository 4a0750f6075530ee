#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace KWB::Utility {

/// Marks an object left over in scene data: at its first frame it logs an error with `comment` and
/// deactivates the object.
class ObsoletedPrefabComponent : public engine::Behaviour {
public:
    std::string comment;

protected:
    void Start() override;
};

} // namespace KWB::Utility
