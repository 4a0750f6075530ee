#pragma once
// The world's record of one registered collider: its Box2D body and fixtures, the pose its shapes were
// built for, and the contact tracker's memo. Owned by PhysicsWorld2D from registration to removal (or the
// world's reset); internal to engine/physics.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

struct ColliderSlot2D {
    Collider2D* collider = nullptr;
    bool dirty = false;               ///< listed for a rebuild before the next step or query
    bool refused = false;             ///< the current shape was refused
    bool refusalLogged = false;       ///< the refusal of the current shape was logged
    b2Body* body = nullptr;           ///< the body its fixtures live on
    bool ownsBody = false;            ///< a static body of its own
    Rigidbody2D* rigidbody = nullptr; ///< when attached to a Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    ColliderPose2D builtPose; ///< pose the shapes were built for
    Vector3 lastPosition;     ///< own static body: the pose last pushed
    float lastAngle = 0;
    bool movedByCode = false; ///< own static body: its transform changed after it was built
    int layer = -1;           ///< the object's layer the fixtures were last filtered for
    std::size_t index = 0;    ///< position in the world's collider list
    // ContactTracker2D: which hooks this collider's receivers listen for, as of one update.
    std::uint64_t hookStamp = 0;
    std::uint8_t hookBits = 0;
};

} // namespace engine
