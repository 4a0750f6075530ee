#pragma once
// 2D physics settings and queries. Layers come from project data (32 layers, a collision matrix); queries
// take 32-bit layer masks and see triggers unless queriesHitTriggers is off. A ray that starts inside a
// collider hits it at distance 0; a zero direction is a point test. Results of the *All queries are sorted by
// distance (casts) or by z (overlaps).
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr std::int32_t AllLayers = -1;
    /// Every layer but "Ignore Raycast" (2).
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The world's gravity (from project data; 0, -9.81 by default).
    static Vector2 gravity();
    static void gravity(Vector2 g);
    /// Whether queries report triggers (true by default).
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool v);
    /// Whether a ray starting inside a collider hits it (true by default).
    static bool queriesStartInColliders();
    static void queriesStartInColliders(bool v);
    /// Push transforms to bodies before each query (on by default).
    static bool autoSyncTransforms();
    static void autoSyncTransforms(bool v);

    /// Layers a and b stop (or start again) producing contacts with each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// Whether layers a and b produce no contacts.
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Bit b set: layer `layer` collides with layer b.
    static std::uint32_t GetLayerCollisionMask(int layer);

    /// The first collider at the point (lowest z first), or null.
    static Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = DefaultRaycastLayers);
    /// Every collider at the point, lowest z first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    std::int32_t layerMask = DefaultRaycastLayers);
    /// The first collider touching the circle, or null.
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     std::int32_t layerMask = DefaultRaycastLayers);
    /// Every collider touching the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     std::int32_t layerMask = DefaultRaycastLayers);
    /// The nearest hit along the ray; a zero direction tests the origin only.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                std::int32_t layerMask = DefaultRaycastLayers);
    /// Every collider hit, nearest first (one hit per collider).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                std::int32_t layerMask = DefaultRaycastLayers);
    /// The nearest hit on the segment from `start` to `end`.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, std::int32_t layerMask = DefaultRaycastLayers);
    /// Every collider on the segment, nearest first.
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                                 std::int32_t layerMask = DefaultRaycastLayers);

    /// Runs one physics step of `step` seconds now (transforms in, step, transforms out, contact hooks).
    /// @warning Not from inside a contact hook.
    static void Simulate(float step);
    /// Pushes changed transforms and colliders to the simulation without stepping.
    static void SyncTransforms();
};

} // namespace engine
