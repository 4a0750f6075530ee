/*
 * Describes the physics components to TypeRegistry and hands Engine two callbacks, one that steps
 * the 2D world and one for the pointer event stage. Each registration chain binds a string name to
 * a type, names its base and adds that type's own members, so shared ones such as isTrigger are
 * listed once, on Collider2D. The 2D components go through getter and setter pairs, while the 3D
 * colliders expose plain data members.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/MouseDownDispatcher.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    // Getter and setter share one name, so the same expression is passed twice and overload
    // resolution picks the right one for each parameter. Velocity and position are left out of the
    // list.
    TypeRegistry::Component<Rigidbody2D>("Rigidbody2D")
        .Base<Component>()
        .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::bodyType)
        .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::mass)
        .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::gravityScale)
        .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::drag)
        .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::angularDrag)
        .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::freezeRotation)
        .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::simulated)
        .Property("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode,
                  &Rigidbody2D::collisionDetectionMode);
    TypeRegistry::Component<Collider2D>("Collider2D")
        .Base<Behaviour>()
        .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::isTrigger)
        .Property("offset", &Collider2D::offset, &Collider2D::offset)
        .Property("density", &Collider2D::density, &Collider2D::density);
    TypeRegistry::Component<BoxCollider2D>("BoxCollider2D")
        .Base<Collider2D>()
        .Property("size", &BoxCollider2D::size, &BoxCollider2D::size);
    TypeRegistry::Component<CircleCollider2D>("CircleCollider2D")
        .Base<Collider2D>()
        .Property("radius", &CircleCollider2D::radius, &CircleCollider2D::radius);
    // GetPoints is the getter here because it returns the list by value, while points() returns a
    // const reference. The property covers the first path only.
    TypeRegistry::Component<PolygonCollider2D>("PolygonCollider2D")
        .Base<Collider2D>()
        .Property<std::vector<Vector2>>("points", &PolygonCollider2D::GetPoints, &PolygonCollider2D::points);
    TypeRegistry::Component<EdgeCollider2D>("EdgeCollider2D")
        .Base<Collider2D>()
        .Property<std::vector<Vector2>>("points", &EdgeCollider2D::GetPoints, &EdgeCollider2D::points);
    TypeRegistry::Component<CapsuleCollider2D>("CapsuleCollider2D")
        .Base<Collider2D>()
        .Property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::size)
        .Property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::direction);
    TypeRegistry::Component<Collider>("Collider").Base<Behaviour>();
    // Field binds the data members directly, with no setter run on a change. For the sphere that
    // is enough, since its Raycast reads center and radius afresh on each call.
    TypeRegistry::Component<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    TypeRegistry::Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);

    Engine::SetPhysicsStepper([](float dt) { Physics2D::Simulate(dt); });
    Engine::AddFrameCallback(FrameStage::PointerEvents, [] { MouseDownDispatcher::Run(); });
}

} // namespace engine
