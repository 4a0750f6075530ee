/*
 * Turns the list of collider pairs touching after a step into enter, stay and exit hooks. Known
 * pairs sit densely in m_pairs, and m_index, an open-addressing table, maps a pair's key to its
 * position there, so both must change together. Update and Remove first bring the pairs up to date
 * and queue messages, then Drain delivers them, which lets a hook call back in without disturbing
 * a loop over the pairs. Messages hold Refs, which are checked again between hooks because a hook
 * may destroy either collider.
 */
#include "engine/physics/detail/ContactTracker2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderSlot2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <typeinfo>

namespace engine {

namespace {

/// Stamp of the current update for the per-collider receiver cache (shared by all worlds, so a collider
/// carried over from an earlier world never sees a stale stamp).
std::uint64_t s_hookStamp = 0;

// The tables take the low bits of the result as the slot. Low bits of a product depend only on low
// bits of the input, so the shift folds the high bits in as well.
std::uint64_t mix(std::uint64_t k) {
    k *= 0x9E3779B97F4A7C15ull;
    return k ^ (k >> 29);
}

/// Which contact hooks a component's type overrides (bit 1: collision, bit 2: trigger), cached per type.
/// With GCC the bound member address tells an override from the base's empty hook; elsewhere every
/// component is treated as a receiver.
std::uint8_t hookMask(Component* c, Component* plain) {
#if defined(__GNUC__) && !defined(__clang__)
    // A small open-addressing cache keyed by the type: this runs for every component of every collider's
    // object each step.
    struct Entry {
        // Null marks a free entry, which ends a probe.
        const void* type = nullptr;
        std::uint8_t mask = 0;
    };
    // The size must stay a power of two, because size - 1 serves as the probe mask.
    static std::vector<Entry> cache(64);
    static std::size_t used = 0;
    const void* key = &typeid(*c);
    std::size_t mask = cache.size() - 1;
    std::size_t i = mix(reinterpret_cast<std::uintptr_t>(key)) & mask;
    // The probe ends because at least half of the entries are free.
    for (; cache[i].type; i = (i + 1) & mask)
        if (cache[i].type == key) return cache[i].mask;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wold-style-cast"
    using CollisionFn = void (*)(Component*, Collision2D&);
    using TriggerFn = void (*)(Component*, Collider2D*);
    std::uint8_t m = 0;
    // One overridden hook of the three is enough for the bit, so a type with only an exit hook
    // also counts as a listener for stays.
    if ((CollisionFn)(c->*(&Component::OnCollisionEnter2D)) !=
            (CollisionFn)(plain->*(&Component::OnCollisionEnter2D)) ||
        (CollisionFn)(c->*(&Component::OnCollisionStay2D)) !=
            (CollisionFn)(plain->*(&Component::OnCollisionStay2D)) ||
        (CollisionFn)(c->*(&Component::OnCollisionExit2D)) !=
            (CollisionFn)(plain->*(&Component::OnCollisionExit2D)))
        m |= 1;
    if ((TriggerFn)(c->*(&Component::OnTriggerEnter2D)) !=
            (TriggerFn)(plain->*(&Component::OnTriggerEnter2D)) ||
        (TriggerFn)(c->*(&Component::OnTriggerStay2D)) !=
            (TriggerFn)(plain->*(&Component::OnTriggerStay2D)) ||
        (TriggerFn)(c->*(&Component::OnTriggerExit2D)) != (TriggerFn)(plain->*(&Component::OnTriggerExit2D)))
        m |= 2;
#pragma GCC diagnostic pop
    // Keeps the cache at most half full: 64 entries hold 32 types, and the 33rd gives 33 * 2 = 66
    // > 64 and doubles the table.
    if ((used + 1) * 2 > cache.size()) {
        std::vector<Entry> bigger(cache.size() * 2);
        const std::size_t bigMask = bigger.size() - 1;
        for (const Entry& e : cache) {
            if (!e.type) continue;
            std::size_t j = mix(reinterpret_cast<std::uintptr_t>(e.type)) & bigMask;
            while (bigger[j].type)
                j = (j + 1) & bigMask;
            bigger[j] = e;
        }
        cache.swap(bigger);
        mask = cache.size() - 1;
        // The free entry found above belonged to the old table, so the probe starts again under
        // the new mask.
        i = mix(reinterpret_cast<std::uintptr_t>(key)) & mask;
        while (cache[i].type)
            i = (i + 1) & mask;
    }
    cache[i] = Entry{key, m};
    ++used;
    return m;
#else
    (void)c;
    (void)plain;
    return 3;
#endif
}

/// The hook bits of all components of `g`.
std::uint8_t hookBits(GameObject* g) {
    // The transform serves as the component that overrides no contact hook; the others are
    // compared with it.
    Component* plain = g->transform();
    std::uint8_t bits = 0;
    for (auto& c : g->components()) {
        bits |= hookMask(c.get(), plain);
        if (bits == 3) break;
    }
    return bits;
}

// Looks at the components as they are at delivery, not at the bits cached for the update, so one
// added by an earlier hook counts.
bool wants(GameObject* g, std::uint8_t bit) {
    Component* plain = g->transform();
    for (auto& c : g->components())
        if (hookMask(c.get(), plain) & bit) return true;
    return false;
}

/// The contact's points in the view of its fixture A's collider (normal from B towards A).
void readPoints(b2Contact* ct, std::vector<ContactPoint2D>& out) {
    const int n = ct->GetManifold()->pointCount;
    if (n <= 0) return;
    b2WorldManifold wm;
    ct->GetWorldManifold(&wm);
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ContactPoint2D cp;
        cp.point = {wm.points[i].x, wm.points[i].y};
        // Box2D's world normal points from fixture A to B; the hooks want it towards the receiver.
        cp.normal = {-wm.normal.x, -wm.normal.y};
        cp.separation = wm.separations[i];
        out.push_back(cp);
    }
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

} // namespace

// Sorting the serials gives (a, b) and (b, a) the same key: serials 5 and 3 as a trigger give 3 <<
// 33 | 5 << 1 | 1. The trigger bit makes a pair that switches between solid and trigger end as one
// pair and begin as another. Two different colliders never give 0, the mark of a free index slot.
// The smaller serial has 31 bits of room.
std::uint64_t ContactTracker2D::Key(const Collider2D* a, const Collider2D* b, bool trigger) {
    std::uint64_t x = a->serial(), y = b->serial();
    if (x > y) std::swap(x, y);
    return (x << 33) | (y << 1) | (trigger ? 1u : 0u);
}

// Combines the hooks heard on the collider's object and on its body's object. The result is kept
// in the slot for one stamp, so a collider in many pairs is examined once per update; without a
// slot it is worked out each time.
std::uint8_t ContactTracker2D::ReceiverBits(Collider2D* c, std::uint64_t stamp) {
    ColliderSlot2D* s = c->slot();
    if (s && s->hookStamp == stamp) return s->hookBits;
    std::uint8_t bits = hookBits(c->gameObject());
    if (Rigidbody2D* rb = c->attachedRigidbody())
        if (rb->gameObject() != c->gameObject()) bits |= hookBits(rb->gameObject());
    if (s) {
        s->hookStamp = stamp;
        s->hookBits = bits;
    }
    return bits;
}

// ---- Pair index ------------------------------------------------------------------------------------------

std::size_t ContactTracker2D::Find(std::uint64_t key) const {
    // An empty table has no valid mask: size - 1 would wrap around.
    if (m_index.empty()) return kNone;
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = mix(key) & mask;; i = (i + 1) & mask) {
        const Slot& s = m_index[i];
        if (s.key == key) return s.pos;
        if (s.key == 0) return kNone;
    }
}

// Entries are placed anew instead of copied, since the home slot depends on the mask. Sizes run
// 64, 128, 256 and so on, which keeps them powers of two.
void ContactTracker2D::IndexGrow() {
    std::vector<Slot> old;
    old.swap(m_index);
    m_index.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    const std::size_t mask = m_index.size() - 1;
    for (const Slot& s : old) {
        if (!s.key) continue;
        std::size_t i = mix(s.key) & mask;
        while (m_index[i].key)
            i = (i + 1) & mask;
        m_index[i] = s;
    }
}

// The key must not be in the index yet, as no check for a duplicate is made.
void ContactTracker2D::IndexInsert(std::uint64_t key, std::uint32_t pos) {
    // Kept at most half full; m_pairs already holds the new pair.
    if (m_pairs.size() * 2 > m_index.size()) IndexGrow();
    const std::size_t mask = m_index.size() - 1;
    std::size_t i = mix(key) & mask;
    while (m_index[i].key)
        i = (i + 1) & mask;
    m_index[i] = Slot{key, pos};
}

void ContactTracker2D::IndexSet(std::uint64_t key, std::uint32_t pos) {
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = mix(key) & mask; m_index[i].key; i = (i + 1) & mask)
        if (m_index[i].key == key) {
            m_index[i].pos = pos;
            return;
        }
}

// Leaves no tombstone. Find stops at the first free slot, so a plain hole would hide later entries
// of the same run.
void ContactTracker2D::IndexErase(std::uint64_t key) {
    const std::size_t mask = m_index.size() - 1;
    std::size_t i = mix(key) & mask;
    while (m_index[i].key != key) {
        if (!m_index[i].key) return;
        i = (i + 1) & mask;
    }
    // Backward shift: pull later entries of the run into the hole when their home allows it.
    for (std::size_t j = (i + 1) & mask; m_index[j].key; j = (j + 1) & mask) {
        const std::size_t home = mix(m_index[j].key) & mask;
        // An entry may move back only if the hole is not before its home. With the hole at 5 and
        // the entry at 7, home 5 gives 2 >= 2 and moves, while home 6 gives 1 < 2 and stays. The
        // mask keeps the distances right when a run wraps past the end.
        if (((j - home) & mask) >= ((j - i) & mask)) {
            m_index[i] = m_index[j];
            i = j;
        }
    }
    m_index[i] = Slot{};
}

// Fills the gap with the last pair, so positions are not stable and a loop must look at `pos`
// again afterwards. The index entry goes first, while the old key can still be read.
void ContactTracker2D::ErasePair(std::size_t pos) {
    IndexErase(m_pairs[pos].key);
    if (pos + 1 != m_pairs.size()) {
        m_pairs[pos] = std::move(m_pairs.back());
        IndexSet(m_pairs[pos].key, static_cast<std::uint32_t>(pos));
    }
    m_pairs.pop_back();
}

// ---- Updates ---------------------------------------------------------------------------------------------

void ContactTracker2D::Update(std::vector<Touch>& touching) {
    ++m_stepIndex;
    // A new stamp makes the hook bits cached in every slot out of date at once.
    const std::uint64_t stamp = ++s_hookStamp;
    for (const Touch& t : touching) {
        const std::uint64_t key = Key(t.a, t.b, t.trigger);
        // Several touches with the same key in one step count once: the first sets `seen`, and
        // later ones match neither branch, so only the first one's points are reported.
        const std::size_t pos = Find(key);
        if (pos == kNone) {
            Pair p;
            p.a = Ref<Collider2D>(t.a);
            p.b = Ref<Collider2D>(t.b);
            p.rawA = t.a;
            p.rawB = t.b;
            p.key = key;
            p.trigger = t.trigger;
            p.seen = m_stepIndex;
            // Pushed before IndexInsert, which takes the size of m_pairs to decide on growth.
            m_pairs.push_back(std::move(p));
            IndexInsert(key, static_cast<std::uint32_t>(m_pairs.size() - 1));
            Queue(Kind::Enter, m_pairs.back(), &t);
        } else if (m_pairs[pos].seen != m_stepIndex) {
            Pair& p = m_pairs[pos];
            p.seen = m_stepIndex;
            // Stays are the bulk of the traffic: skip them when nobody listens.
            const std::uint8_t bit = p.trigger ? 2 : 1;
            if ((ReceiverBits(t.a, stamp) | ReceiverBits(t.b, stamp)) & bit) Queue(Kind::Stay, p, &t);
        }
    }
    // Pairs not stamped in this step have parted. After an erase `i` stays put, because another
    // pair may have moved into that position.
    for (std::size_t i = 0; i < m_pairs.size();) {
        if (m_pairs[i].seen != m_stepIndex) {
            Queue(Kind::Exit, m_pairs[i], nullptr);
            ErasePair(i);
        } else {
            ++i;
        }
    }
    Drain();
}

// Compares raw addresses without following them. When called from a hook, the exits join the queue
// and the outer drain delivers them.
void ContactTracker2D::Remove(Collider2D* c) {
    for (std::size_t i = 0; i < m_pairs.size();) {
        if (m_pairs[i].rawA == c || m_pairs[i].rawB == c) {
            Queue(Kind::Exit, m_pairs[i], nullptr);
            ErasePair(i);
        } else {
            ++i;
        }
    }
    Drain();
}

bool ContactTracker2D::Touching(const Collider2D* a, const Collider2D* b) const {
    return Find(Key(a, b, false)) != kNone || Find(Key(a, b, true)) != kNone;
}

// Forgets the pairs without sending exits. Called from a hook, it also drops the waiting messages,
// and the outer drain then ends.
void ContactTracker2D::Clear() {
    m_pairs.clear();
    std::fill(m_index.begin(), m_index.end(), Slot{});
    m_queue.clear();
    m_queueHead = 0;
}

// Contact points are read here, before any hook runs, because a hook may change the world and with
// it the b2Contact. Exits and triggers carry none.
void ContactTracker2D::Queue(Kind kind, const Pair& p, const Touch* t) {
    m_queue.push_back(Message{kind, p.trigger, p.a, p.b, {}});
    if (kind == Kind::Exit || p.trigger || !t || !t->contact) return;
    std::vector<ContactPoint2D>& points = m_queue.back().points;
    readPoints(t->contact, points);
    // Keep the points in the pair's own a/b order.
    if (p.rawA != t->a)
        for (auto& cp : points) {
            // This touch names the two colliders the other way round from the stored pair, so the
            // normal turns too.
            cp.normal = -cp.normal;
            std::swap(cp.collider, cp.otherCollider);
        }
}

void ContactTracker2D::Drain() {
    if (m_draining) return; // the outer drain delivers what hooks add
    m_draining = true;
    while (m_queueHead < m_queue.size()) {
        // Moved out first: hooks may queue more messages (and grow the queue) while it is delivered.
        Message m = std::move(m_queue[m_queueHead++]);
        Deliver(m);
    }
    m_queue.clear();
    m_queueHead = 0;
    m_draining = false;
}

void ContactTracker2D::Deliver(const Message& m) {
    // A collider destroyed at once inside an earlier hook has nothing left to report.
    Collider2D* a = m.a.get();
    Collider2D* b = m.b.get();
    if (!a || !b) return;
    DeliverSide(m, a, b, false);
    // Read again, since the hooks of the first side may have destroyed either collider.
    a = m.a.get();
    b = m.b.get();
    if (!a || !b) return;
    DeliverSide(m, b, a, true);
}
template <class F> void ContactTracker2D::CallAll(GameObject* g, const F& fn) {
    // A reused snapshot: hooks may add or destroy components while it is walked.
    const std::size_t base = m_components.size();
    for (auto& c : g->components())
        m_components.emplace_back(c.get());
    const std::size_t end = m_components.size();
    for (std::size_t i = base; i < end; ++i) {
        Component* c = m_components[i].get();
        // Skips components that an earlier hook in this walk destroyed or marked for destruction.
        if (!c || c->destroyPending()) continue;
        try {
            fn(c);
        } catch (const std::exception& e) {
            // A failing hook is logged here so that the remaining components still get theirs.
            Log::Exception(e, g->path() + " contact hook:");
        }
    }
    m_components.resize(base);
}

// `flip` is set when the receiver is the message's b. The listener checks come before the record
// is built, so a side without listeners costs little.
void ContactTracker2D::DeliverSide(const Message& m, Collider2D* self, Collider2D* other, bool flip) {
    GameObject* receivers[2] = {self->gameObject(), nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody())
        if (rb->gameObject() != self->gameObject()) receivers[1] = rb->gameObject();
    const std::uint8_t bit = m.trigger ? 2 : 1;
    if (receivers[1] && !wants(receivers[1], bit)) receivers[1] = nullptr;
    if (!wants(receivers[0], bit)) receivers[0] = nullptr;
    if (!receivers[0] && !receivers[1]) return;
    Ref<Collider2D> otherRef = flip ? m.a : m.b;
    Ref<Collider2D> selfRef = flip ? m.b : m.a;
    Collision2D col;
    if (!m.trigger) {
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        col.gameObject = other->gameObject();
        col.transform = other->transform();
        Vector2 vo = col.rigidbody ? col.rigidbody->velocity() : Vector2{};
        Vector2 vs = col.otherRigidbody ? col.otherRigidbody->velocity() : Vector2{};
        // Velocities are taken at delivery: the other at (3, 0) and the receiver at (1, 0) give
        // (2, 0). A side without a body counts as at rest.
        col.relativeVelocity = vo - vs;
        col.contacts = m.points;
        for (auto& cp : col.contacts) {
            // Stored normals point from b to a, which already suits a as the receiver.
            if (flip) cp.normal = -cp.normal;
            cp.collider = other;
            cp.otherCollider = self;
        }
    }
    for (GameObject* g : receivers) {
        if (!g) continue;
        if (!otherRef.alive() || !selfRef.alive()) return;
        if (m.trigger) {
            CallAll(g, [&](Component* c) {
                Collider2D* o = otherRef.get();
                if (!o) return;
                switch (m.kind) {
                case Kind::Enter:
                    c->OnTriggerEnter2D(o);
                    break;
                case Kind::Stay:
                    c->OnTriggerStay2D(o);
                    break;
                case Kind::Exit:
                    c->OnTriggerExit2D(o);
                    break;
                }
            });
        } else {
            CallAll(g, [&](Component* c) {
                // `col` holds plain pointers to both sides, so delivery stops once either is gone.
                // The same record goes to each component in turn, so a change made by one hook is
                // seen by the next.
                if (!otherRef.alive() || !selfRef.alive()) return;
                switch (m.kind) {
                case Kind::Enter:
                    c->OnCollisionEnter2D(col);
                    break;
                case Kind::Stay:
                    c->OnCollisionStay2D(col);
                    break;
                case Kind::Exit:
                    c->OnCollisionExit2D(col);
                    break;
                }
            });
        }
    }
}

} // namespace engine
