#include "engine/physics/ContactTracker2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {

/// Which contact hooks a component's type overrides (bit 1: collision, bit 2: trigger), cached per type.
/// With GCC the bound member address tells an override from the base's empty hook; elsewhere every
/// component is treated as a receiver.
std::uint8_t hookMask(Component* c, Component* plain) {
#if defined(__GNUC__) && !defined(__clang__)
    static std::unordered_map<const void*, std::uint8_t> cache;
    const void* key = &typeid(*c);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wold-style-cast"
    using CollisionFn = void (*)(Component*, Collision2D&);
    using TriggerFn = void (*)(Component*, Collider2D*);
    std::uint8_t m = 0;
    if ((CollisionFn)(c->*(&Component::OnCollisionEnter2D)) != (CollisionFn)(plain->*(&Component::OnCollisionEnter2D)) ||
        (CollisionFn)(c->*(&Component::OnCollisionStay2D)) != (CollisionFn)(plain->*(&Component::OnCollisionStay2D)) ||
        (CollisionFn)(c->*(&Component::OnCollisionExit2D)) != (CollisionFn)(plain->*(&Component::OnCollisionExit2D)))
        m |= 1;
    if ((TriggerFn)(c->*(&Component::OnTriggerEnter2D)) != (TriggerFn)(plain->*(&Component::OnTriggerEnter2D)) ||
        (TriggerFn)(c->*(&Component::OnTriggerStay2D)) != (TriggerFn)(plain->*(&Component::OnTriggerStay2D)) ||
        (TriggerFn)(c->*(&Component::OnTriggerExit2D)) != (TriggerFn)(plain->*(&Component::OnTriggerExit2D)))
        m |= 2;
#pragma GCC diagnostic pop
    cache.emplace(key, m);
    return m;
#else
    (void)c;
    (void)plain;
    return 3;
#endif
}

bool wants(GameObject* g, std::uint8_t bit) {
    Component* plain = g->transform();
    for (auto& c : g->components())
        if (hookMask(c.get(), plain) & bit) return true;
    return false;
}

/// Whether either side of a pair has a component listening for its kind of hook.
bool anyReceiver(Collider2D* a, Collider2D* b, bool trigger) {
    const std::uint8_t bit = trigger ? 2 : 1;
    for (Collider2D* c : {a, b}) {
        if (wants(c->gameObject(), bit)) return true;
        if (Rigidbody2D* rb = c->attachedRigidbody())
            if (rb->gameObject() != c->gameObject() && wants(rb->gameObject(), bit)) return true;
    }
    return false;
}

} // namespace

std::uint64_t ContactTracker2D::Key(const Collider2D* a, const Collider2D* b, bool trigger) {
    std::uint64_t x = a->serial(), y = b->serial();
    if (x > y) std::swap(x, y);
    return (x << 33) | (y << 1) | (trigger ? 1u : 0u);
}

void ContactTracker2D::Update(std::vector<Touch>& touching) {
    ++m_stepIndex;
    for (Touch& t : touching) {
        const std::uint64_t key = Key(t.a, t.b, t.trigger);
        auto it = m_pairs.find(key);
        if (it == m_pairs.end()) {
            Pair p;
            p.a = Ref<Collider2D>(t.a);
            p.b = Ref<Collider2D>(t.b);
            p.rawA = t.a;
            p.rawB = t.b;
            p.trigger = t.trigger;
            p.seen = m_stepIndex;
            p.points = std::move(t.points);
            auto ins = m_pairs.emplace(key, std::move(p));
            Queue(Kind::Enter, ins.first->second);
        } else if (it->second.seen != m_stepIndex) {
            Pair& p = it->second;
            p.seen = m_stepIndex;
            // Keep the points in the pair's own a/b order.
            if (p.rawA != t.a)
                for (auto& cp : t.points) {
                    cp.normal = -cp.normal;
                    std::swap(cp.collider, cp.otherCollider);
                }
            p.points = std::move(t.points);
            // Stays are the bulk of the traffic: skip them when nobody listens.
            if (anyReceiver(t.a, t.b, p.trigger)) Queue(Kind::Stay, p);
        }
    }
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->second.seen != m_stepIndex) {
            Queue(Kind::Exit, it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    Drain();
}

void ContactTracker2D::Remove(Collider2D* c) {
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->second.rawA == c || it->second.rawB == c) {
            Queue(Kind::Exit, it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    Drain();
}

bool ContactTracker2D::Touching(const Collider2D* a, const Collider2D* b) const {
    return m_pairs.count(Key(a, b, false)) || m_pairs.count(Key(a, b, true));
}

void ContactTracker2D::Clear() {
    m_pairs.clear();
    m_queue.clear();
}

void ContactTracker2D::Queue(Kind kind, Pair& p) {
    m_queue.push_back(Message{kind, p.trigger, p.a, p.b, {}});
    if (kind != Kind::Exit) m_queue.back().points = std::move(p.points);
}

void ContactTracker2D::Drain() {
    if (m_draining) return; // the outer drain delivers what hooks add
    m_draining = true;
    while (!m_queue.empty()) {
        Message m = std::move(m_queue.front());
        m_queue.pop_front();
        Deliver(m);
    }
    m_draining = false;
}

void ContactTracker2D::Deliver(const Message& m) {
    // A collider destroyed at once inside an earlier hook has nothing left to report.
    Collider2D* a = m.a.get();
    Collider2D* b = m.b.get();
    if (!a || !b) return;
    DeliverSide(m, a, b, false);
    a = m.a.get();
    b = m.b.get();
    if (!a || !b) return;
    DeliverSide(m, b, a, true);
}

template <class F>
void ContactTracker2D::CallAll(GameObject* g, const F& fn) {
    // A reused snapshot: hooks may add or destroy components while it is walked.
    const std::size_t base = m_components.size();
    for (auto& c : g->components()) m_components.emplace_back(c.get());
    const std::size_t end = m_components.size();
    for (std::size_t i = base; i < end; ++i) {
        Component* c = m_components[i].get();
        if (!c || c->destroyPending()) continue;
        try {
            fn(c);
        } catch (const std::exception& e) {
            Log::Exception(e, g->path() + " contact hook:");
        }
    }
    m_components.resize(base);
}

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
        col.relativeVelocity = vo - vs;
        col.contacts = m.points;
        for (auto& cp : col.contacts) {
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
                case Kind::Enter: c->OnTriggerEnter2D(o); break;
                case Kind::Stay: c->OnTriggerStay2D(o); break;
                case Kind::Exit: c->OnTriggerExit2D(o); break;
                }
            });
        } else {
            CallAll(g, [&](Component* c) {
                if (!otherRef.alive() || !selfRef.alive()) return;
                switch (m.kind) {
                case Kind::Enter: c->OnCollisionEnter2D(col); break;
                case Kind::Stay: c->OnCollisionStay2D(col); break;
                case Kind::Exit: c->OnCollisionExit2D(col); break;
                }
            });
        }
    }
}

} // namespace engine
