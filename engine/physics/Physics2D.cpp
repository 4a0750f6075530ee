/*
 * Answers point, circle, ray and segment queries against the shared PhysicsWorld2D, and forwards
 * settings, stepping and syncing to it. A query first goes through syncedWorld, which may push
 * transforms, then lets Box2D report candidate fixtures to a local callback that filters them and
 * keeps one entry per collider. Casts meet in castAll, which merges hits at the origin with hits
 * along the ray and sorts by distance; overlaps are sorted by z. The single-result calls build the
 * full sorted list and take its front, so they cost as much as the All forms.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sync can destroy and create fixtures, so it has to finish before Box2D starts walking them for a
// query.
PhysicsWorld2D& syncedWorld() {
    auto& w = PhysicsWorld2D::Get();
    if (w.autoSyncTransforms) w.Sync();
    return w;
}

bool accepts(const PhysicsWorld2D& w, const b2Fixture* f, std::int32_t mask) {
    Collider2D* c = ColliderOf(f);
    if (!c) return false;
    if (f->IsSensor() && !w.queriesHitTriggers) return false;
    // The unsigned cast keeps the shift logical for negative masks such as AllLayers. With ~(1 <<
    // 2), layer 2 moves a 0 into the lowest bit and is refused, while layer 3 moves in a 1 and
    // passes.
    return (static_cast<std::uint32_t>(mask) >> c->gameObject()->layer()) & 1u;
}

// The sort is stable, so colliders at equal z keep the order in which Box2D reported them.
void sortByZ(std::vector<Collider2D*>& v) {
    std::stable_sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
}

/// Every collider containing `p`, once each.
std::vector<Collider2D*> pointHits(PhysicsWorld2D& w, Vector2 p, std::int32_t mask) {
    struct Q : b2QueryCallback {
        b2Vec2 p;
        std::int32_t mask;
        PhysicsWorld2D* w;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            // QueryAABB only proves that bounding boxes overlap; TestPoint makes the decision.
            // Box2D edge shapes contain no points, so a collider made of edges alone is not found
            // here. Returning true keeps the query going.
            if (!accepts(*w, f, mask) || !f->TestPoint(p)) return true;
            Collider2D* c = ColliderOf(f);
            // A collider may own several fixtures, and the point can lie in more than one of them.
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
            return true;
        }
    } q;
    q.p.Set(p.x, p.y);
    q.mask = mask;
    q.w = &w;
    b2AABB box;
    // The tiny margin gives the query box some area; it does not widen the result, because
    // TestPoint still uses the exact point.
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    w.world().QueryAABB(&q, box);
    return q.out;
}

// The collider must not be null, since its transform and body are read here.
RaycastHit2D makeHit(Collider2D* c, Vector2 point, Vector2 normal, float distance, float fraction) {
    RaycastHit2D h;
    h.collider = c;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = fraction;
    h.transform = c->transform();
    h.rigidbody = c->attachedRigidbody();
    return h;
}

std::vector<RaycastHit2D> castAll(Vector2 origin, Vector2 direction, float distance, std::int32_t mask) {
    auto& w = syncedWorld();
    std::vector<RaycastHit2D> hits;
    const float len = direction.magnitude();
    // Both tests are negated comparisons so that a NaN length or distance also falls back to the
    // point test.
    const bool point = !(len > 1e-6f) || !(distance > 0);
    Vector2 dir = point ? Vector2{} : direction / len;
    // A point test looks at the origin even when queriesStartInColliders is off. These hits go in
    // before the ray runs, at distance 0 and with a normal facing back along the ray, which is
    // zero for a point test.
    if (point || w.queriesStartInColliders) {
        auto inside = pointHits(w, origin, mask);
        // The final sort by distance is stable, so this z order survives among the hits at
        // distance 0.
        sortByZ(inside);
        for (Collider2D* c : inside)
            hits.push_back(makeHit(c, origin, -dir, 0, 0));
    }
    if (point) return hits;
    // Box2D cannot take an infinite ray; cap it far beyond any scene.
    const float reach = std::isfinite(distance) ? distance : 1e6f;
    struct R : b2RayCastCallback {
        PhysicsWorld2D* w;
        std::int32_t mask;
        std::vector<RaycastHit2D>* hits;
        float reach;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            // Returning -1 makes Box2D ignore this fixture and carry on with the ray unclipped.
            if (!accepts(*w, f, mask)) return -1;
            Collider2D* c = ColliderOf(f);
            for (auto& h : *hits)
                if (h.collider == c) {
                    // Another fixture of a known collider replaces the entry only if it is nearer,
                    // so a hit recorded at the origin stays.
                    if (fraction * reach < h.distance)
                        h = makeHit(c, {p.x, p.y}, {n.x, n.y}, fraction * reach, fraction);
                    return 1;
                }
            hits->push_back(makeHit(c, {p.x, p.y}, {n.x, n.y}, fraction * reach, fraction));
            return 1; // keep going: every hit is collected and sorted afterwards
        }
    } r;
    r.w = &w;
    r.mask = mask;
    r.hits = &hits;
    r.reach = reach;
    b2Vec2 a(origin.x, origin.y), b(origin.x + dir.x * reach, origin.y + dir.y * reach);
    w.world().RayCast(&r, a, b);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.distance < y.distance; });
    // With an infinite distance the fractions stay relative to the 1e6 cap: a hit 50 units away
    // has fraction 0.00005.
    if (std::isfinite(distance))
        for (auto& h : hits)
            h.fraction = distance > 0 ? h.distance / distance : 0;
    return hits;
}

} // namespace

Vector2 Physics2D::gravity() {
    return PhysicsWorld2D::Get().gravity;
}
// Only stored here; Step hands it to Box2D before simulating.
void Physics2D::gravity(Vector2 g) {
    PhysicsWorld2D::Get().gravity = g;
}
bool Physics2D::queriesHitTriggers() {
    return PhysicsWorld2D::Get().queriesHitTriggers;
}
void Physics2D::queriesHitTriggers(bool v) {
    PhysicsWorld2D::Get().queriesHitTriggers = v;
}
bool Physics2D::queriesStartInColliders() {
    return PhysicsWorld2D::Get().queriesStartInColliders;
}
void Physics2D::queriesStartInColliders(bool v) {
    PhysicsWorld2D::Get().queriesStartInColliders = v;
}
bool Physics2D::autoSyncTransforms() {
    return PhysicsWorld2D::Get().autoSyncTransforms;
}
void Physics2D::autoSyncTransforms(bool v) {
    PhysicsWorld2D::Get().autoSyncTransforms = v;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    ProjectSettings::SetLayersCollide(a, b, !ignore);
    // Existing contacts are filtered again at the next step.
    auto& w = PhysicsWorld2D::Get().world();
    // Refilter also touches the broad-phase proxies, so pairs that were ignored until now can form
    // contacts again without having to move.
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
}

// Layers outside 0 to 31 count as colliding, so this returns false for them.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return !PhysicsWorld2D::LayersCollide(a, b);
}

std::uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return layer >= 0 && layer <= 31 ? ProjectSettings::CollisionMask(layer) : 0xffffffffu;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::int32_t layerMask) {
    auto hits = pointHits(syncedWorld(), point, layerMask);
    sortByZ(hits);
    return hits;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::int32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, std::int32_t layerMask) {
    // A zero, negative or NaN radius becomes a point test.
    if (!(radius > 0)) return OverlapPointAll(center, layerMask);
    auto& w = syncedWorld();
    struct Q : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        std::int32_t mask;
        PhysicsWorld2D* w;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            if (!accepts(*w, f, mask)) return true;
            Collider2D* c = ColliderOf(f);
            // Checked before the overlap test, so further fixtures of a collider already found
            // skip the costlier shape test.
            if (std::find(out.begin(), out.end(), c) != out.end()) return true;
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
                out.push_back(c);
            return true;
        }
    } q;
    q.circle.m_radius = radius;
    // The circle sits at its own origin, and this transform alone places it in the world.
    q.xf.SetIdentity();
    q.xf.p.Set(center.x, center.y);
    q.mask = layerMask;
    q.w = &w;
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    w.world().QueryAABB(&q, box);
    sortByZ(q.out);
    return q.out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::int32_t layerMask) {
    auto all = castAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::int32_t layerMask) {
    return castAll(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, std::int32_t layerMask) {
    auto all = LinecastAll(start, end, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, std::int32_t layerMask) {
    // castAll normalises the direction, so the length goes in separately. From (0,0) to (3,4) the
    // distance is 5 and a hit halfway has fraction 0.5. Equal ends give length 0 and so a point
    // test.
    Vector2 d = end - start;
    return castAll(start, d, d.magnitude(), layerMask);
}

void Physics2D::Simulate(float step) {
    PhysicsWorld2D::Get().Step(step);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld2D::Get().Sync();
}

} // namespace engine
