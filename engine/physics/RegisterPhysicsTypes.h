#pragma once

namespace engine {

/// Registers the physics components (2D bodies and colliders, 3D colliders), the physics stepper and the
/// OnMouseDown pass.
void RegisterPhysicsTypes();

} // namespace engine
