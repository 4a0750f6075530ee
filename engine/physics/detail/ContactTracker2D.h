#pragma once
// Contact bookkeeping of the 2D world: after each step the touching pairs (from Box2D's contact list and from
// our own overlap pass) are compared with the previous step's pairs, and enter, stay and exit hooks are
// queued and delivered to the colliders' objects and their bodies' objects, to every component (disabled ones
// too). A collider leaving the simulation sends its exits at once. Hooks run outside the Box2D step, so hooks
// may destroy objects, switch body types or move bodies. Pairs live in a flat table indexed by an
// open-addressing map; contact points are read from the Box2D contact only for a message that is queued, and
// stays are queued only when a side listens.
#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

#include <cstdint>
#include <vector>

class b2Contact;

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
        /// The Box2D contact the points come from (null for overlap-pass pairs, which have none).
        b2Contact* contact = nullptr;
    };

    /// Compares `touching` with the pairs of the previous step and delivers the hooks.
    /// @warning The contacts in `touching` must still exist (call right after the step).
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
        std::uint64_t key = 0;
        std::uint64_t seen = 0;
        bool trigger = false;
    };
    struct Message {
        Kind kind;
        bool trigger;
        Ref<Collider2D> a, b;
        std::vector<ContactPoint2D> points;
    };
    static std::uint64_t Key(const Collider2D* a, const Collider2D* b, bool trigger);
    /// Hook bits (1 collision, 2 trigger) of the collider's object and its body's object, once per update.
    static std::uint8_t ReceiverBits(Collider2D* c, std::uint64_t stamp);
    // Open-addressing index: key -> position in m_pairs.
    std::size_t Find(std::uint64_t key) const;
    void IndexInsert(std::uint64_t key, std::uint32_t pos);
    void IndexErase(std::uint64_t key);
    void IndexSet(std::uint64_t key, std::uint32_t pos);
    void IndexGrow();
    void ErasePair(std::size_t pos);

    void Queue(Kind kind, const Pair& p, const Touch* t);
    template <class F> void CallAll(GameObject* g, const F& fn);
    void Drain();
    void Deliver(const Message& m);
    void DeliverSide(const Message& m, Collider2D* self, Collider2D* other, bool flip);

    struct Slot {
        std::uint64_t key = 0; ///< 0: empty (real keys are never 0: serials start at 1)
        std::uint32_t pos = 0;
    };
    std::vector<Pair> m_pairs;
    std::vector<Slot> m_index;
    std::vector<Message> m_queue;
    std::size_t m_queueHead = 0;
    std::vector<Ref<Component>> m_components;
    std::uint64_t m_stepIndex = 0;
    bool m_draining = false;
};

} // namespace engine
