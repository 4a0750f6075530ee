#pragma once
// Contact bookkeeping of the 2D world: after each step the touching pairs (from Box2D and from our own
// overlap pass) are compared with the previous step's pairs, and enter, stay and exit hooks are queued and
// delivered to the colliders' objects and their bodies' objects, to every component (disabled ones too).
// A collider leaving the simulation sends its exits at once. Hooks run outside the Box2D step, so hooks may
// destroy objects, switch body types or move bodies.
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class Component;
class GameObject;

class ContactTracker2D {
public:
    /// One touching pair seen after a step.
    struct Touch {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint2D> points; ///< in a's view (normal from b to a)
    };

    /// Compares `touching` with the pairs of the previous step and delivers the hooks.
    void Update(std::vector<Touch>& touching);
    /// Sends exits for every pair of `c` (it is leaving the simulation) and forgets them.
    void Remove(Collider2D* c);
    bool Touching(const Collider2D* a, const Collider2D* b) const;
    void Clear();
    std::size_t pairCount() const { return m_pairs.size(); }

private:
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider2D> a, b;
        Collider2D* rawA = nullptr;
        Collider2D* rawB = nullptr;
        bool trigger = false;
        std::uint64_t seen = 0;
        std::vector<ContactPoint2D> points;
    };
    struct Message {
        Kind kind;
        bool trigger;
        Ref<Collider2D> a, b;
        std::vector<ContactPoint2D> points;
    };
    static std::uint64_t Key(const Collider2D* a, const Collider2D* b, bool trigger);
    void Queue(Kind kind, Pair& p);
    template <class F>
    void CallAll(GameObject* g, const F& fn);
    void Drain();
    void Deliver(const Message& m);
    void DeliverSide(const Message& m, Collider2D* self, Collider2D* other, bool flip);

    std::unordered_map<std::uint64_t, Pair> m_pairs;
    std::deque<Message> m_queue;
    std::vector<Ref<Component>> m_components;
    std::uint64_t m_stepIndex = 0;
    bool m_draining = false;
};

} // namespace engine
