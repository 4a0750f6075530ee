/*
 * Emits, moves, collides and draws particles. Activation puts a system on a shared list, which
 * StepAll walks to call Simulate with scaled or unscaled frame time. Simulate ages and moves the
 * particles, records collisions, removes the dead, runs the collision hooks and only then emits,
 * so a new particle first moves on the next step. Play, Stop and Restart merely set the state that
 * Simulate reads. Draw and bounds work straight from the live particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/ActiveList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderView.h"
#include "engine/render/detail/BuiltinTextures.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
ActiveList<ParticleSystem> s_active;
// A static reset empties the list, so no pointers to earlier systems remain in it.
const bool s_reset = StaticReset::Register([] { s_active.Clear(); });
} // namespace

ParticleSystem::ParticleSystem() {
    (void)s_reset;
    // Each emitter's own stream, from the run's seed (--seed) and the emitter's serial: runs repeat, and
    // drawing from it takes nothing from the engine's generator.
    std::uint64_t h = (Engine::config().seed + 0x9E3779B97F4A7C15ull) ^ (serial() * 0xBF58476D1CE4E5B9ull);
    h = (h ^ (h >> 31)) * 0x94D049BB133111EBull;
    m_rng = static_cast<std::uint32_t>(h ^ (h >> 32));
    if (m_rng == 0) m_rng = 0x9E3779B9u; // xorshift needs a bit set
}

float ParticleSystem::random01() {
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // The low 24 bits divided by 2^24 fit a float exactly, so the result can be 0 but stays below
    // 1.
    return static_cast<float>(m_rng & 0xFFFFFF) / 16777216.f;
}

void ParticleSystem::OnEngineActivated() {
    Renderer::OnEngineActivated();
    s_active.Add(this);
    if (m_playOnAwake) Restart();
}

void ParticleSystem::OnEngineDeactivated() {
    Renderer::OnEngineDeactivated();
    s_active.Remove(this);
}

void ParticleSystem::Play() {
    playSelf();
    if (GameObject* g = gameObject())
        for (ParticleSystem* child : g->GetComponentsInChildren<ParticleSystem>())
            if (child != this) child->playSelf();
}

void ParticleSystem::playSelf() {
    // A system already emitting keeps its cycle time and fraction owed; Restart clears m_emitting
    // first to get past this.
    if (m_emitting) return;
    m_emitting = true;
    m_played = true;
    m_time = 0;
    m_emitDebt = 0;
    // The burst is left to the next Simulate, so starting a system creates no particles by itself.
    m_burstDone = false;
}

void ParticleSystem::Stop() {
    m_emitting = false;
    if (GameObject* g = gameObject())
        for (ParticleSystem* child : g->GetComponentsInChildren<ParticleSystem>())
            child->m_emitting = false;
}

void ParticleSystem::StopAndClear() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

void ParticleSystem::Restart() {
    m_particles.clear();
    m_emitting = false;
    playSelf();
}

void ParticleSystem::spawn() {
    if (static_cast<int>(m_particles.size()) >= m_max) return;
    Transform* t = transform();
    Particle p;
    p.position = t ? t->position() : Vector3();
    Vector3 up = t ? t->up() : Vector3::up();
    float base = std::atan2(up.y, up.x);
    // The spread is centred on the up axis: with up at 90 degrees and a spread of 60, angles run
    // from 60 to 120.
    float a = base + (random01() - 0.5f) * m_spread * Mathf::Deg2Rad;
    p.velocity = Vector3(std::cos(a), std::sin(a), 0) * m_speed;
    // Keeps the lifetime above 0, since Draw divides the age by it.
    p.lifetime = m_lifetime > 0 ? m_lifetime : 0.01f;
    p.size = m_size;
    p.color = m_color;
    m_particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    // Cuts the request to the free room: with 990 of 1000 alive, asking for 50 makes 10. When the
    // maximum was lowered below the number alive, the count turns negative and the loop makes
    // none.
    count = std::min(count, m_max - static_cast<int>(m_particles.size()));
    for (int i = 0; i < count; ++i)
        spawn();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : m_particles) {
        p.age += dt;
        p.velocity.y -= m_gravity * 9.81f * dt;
        p.position += p.velocity * dt;
    }
    if (m_collision) collide();
    // Runs after collide, which kills a particle by setting its age to its lifetime, so those go
    // in this same step.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Hooks run outside the loops over m_particles because they may change that list. The emitting
    // flag is read afterwards, so a hook that stops the system prevents this step's emission.
    if (!m_hits.empty()) deliverHits();
    if (!m_emitting) return;
    if (!m_burstDone) {
        // Covers the first cycle only; the bursts of later cycles come from the wrap in the loop
        // below.
        Emit(m_burst);
        m_burstDone = true;
    }
    float remaining = dt;
    while (remaining > 0 && m_emitting) {
        // Splits the step at the end of a cycle. With a duration of 5, a time of 4.9 and a dt of
        // 0.3, it emits for 0.1, wraps and bursts, then emits for the remaining 0.2.
        float step = std::min(remaining, m_duration - m_time);
        m_emitDebt += step * m_rate;
        int n = static_cast<int>(m_emitDebt);
        // Carries the fraction over so that low rates still emit: at 10 per second and steps of
        // 0.016 the debt grows by 0.16, reaches 1.12 on the seventh step, makes one particle and
        // keeps 0.12.
        m_emitDebt -= static_cast<float>(n);
        Emit(n);
        m_time += step;
        remaining -= step;
        if (m_time >= m_duration - 1e-6f) {
            if (m_loop) {
                m_time = 0;
                Emit(m_burst);
            } else {
                m_emitting = false;
            }
        }
    }
}

void ParticleSystem::collide() {
    GameObject* self = gameObject();
    for (auto& p : m_particles) {
        if (p.age >= p.lifetime) continue;
        Collider2D* hit = nullptr;
        for (Collider2D* c :
             Physics2D::OverlapCircleAll(Vector2(p.position.x, p.position.y), m_collisionRadius,
                                         static_cast<std::int32_t>(m_collidesWith.value))) {
            if (c->isTrigger() || c->gameObject() == self) continue;
            hit = c;
            break;
        }
        const int id = hit ? hit->GetInstanceID() : 0;
        // Only a change to another collider counts as a hit. Staying on one adds nothing, while
        // leaving stores 0 below, so touching it again later counts anew.
        if (id != 0 && id != p.touching) {
            m_hits.emplace_back(hit->gameObject());
            if (m_killOnCollision) p.age = p.lifetime;
        }
        p.touching = id;
    }
}

void ParticleSystem::deliverHits() {
    // Hooks may stop, clear or destroy this system or the objects hit.
    std::vector<Ref<GameObject>> hits;
    // Takes the list over before any hook runs, so hits recorded by a hook that calls Simulate go
    // into a fresh list and don't disturb this loop.
    hits.swap(m_hits);
    Ref<GameObject> self(gameObject());
    auto send = [](GameObject* to, GameObject* other) {
        // Receivers are gathered as Refs first, because a hook may add or remove components while
        // they are being called.
        std::vector<Ref<Component>> receivers;
        for (auto& c : to->components())
            if (c->hooks() & kHookParticleCollision) receivers.emplace_back(c.get());
        for (auto& r : receivers) {
            Component* c = r.get();
            if (!c || c->destroyPending()) continue;
            try {
                c->OnParticleCollision(other);
            } catch (const std::exception& e) {
                Log::Exception(e, to->path() + " particle hook:");
            }
        }
    };
    for (auto& hit : hits) {
        if (!self.alive()) return;
        if (GameObject* target = hit.get()) send(self.get(), target);
        // The target is looked up again, since the hooks on the system's own object may just have
        // destroyed it.
        if (GameObject* target = hit.get(); target && self.alive()) send(target, self.get());
    }
}

void ParticleSystem::StepAll() {
    s_active.ForEach([](ParticleSystem* ps) {
        float dt = ps->m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // A time scale or simulation speed of 0 gives a dt of 0, on which Simulate returns at
        // once, freezing particles and emission.
        ps->Simulate(dt * ps->m_simulationSpeed);
    });
}

Bounds ParticleSystem::bounds() const {
    if (m_particles.empty()) return Renderer::bounds();
    Bounds b(m_particles.front().position, {});
    for (auto& p : m_particles) {
        float h = p.size * 0.5f;
        b.Encapsulate(p.position - Vector3(h, h, 0));
        b.Encapsulate(p.position + Vector3(h, h, 0));
    }
    return b;
}

void ParticleSystem::Draw(const RenderView& view) {
    if (m_particles.empty()) return;
    const Texture2D* tex =
        m_sprite && m_sprite->texture() ? m_sprite->texture().get() : BuiltinTextures::SoftDot().get();
    Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (m_sprite && m_sprite->texture()) {
        Rect r = m_sprite->rect();
        float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // Turns the sprite's pixel rectangle into texture fractions, with the larger v at the
        // lower world corners. A 32 by 32 rectangle at (64, 0) in a 128 by 64 texture gives u from
        // 0.5 to 0.75 and v from 0 to 0.5.
        uv[0] = {r.x / tw, (r.y + r.height) / th};
        uv[1] = {(r.x + r.width) / tw, (r.y + r.height) / th};
        uv[2] = {(r.x + r.width) / tw, r.y / th};
        uv[3] = {r.x / tw, r.y / th};
    }
    Color amb = lit() ? Color(view.ambient.r, view.ambient.g, view.ambient.b, 1) : Color::white();
    for (auto& p : m_particles) {
        float h = p.size * 0.5f;
        const Vector2 c[4] = {view.ToDevice({p.position.x - h, p.position.y - h}),
                              view.ToDevice({p.position.x + h, p.position.y - h}),
                              view.ToDevice({p.position.x + h, p.position.y + h}),
                              view.ToDevice({p.position.x - h, p.position.y + h})};
        float life = p.age / p.lifetime;
        Color col = p.color * amb;
        // Fades alpha over the last 30 percent of life: at 0.85 the factor is 0.5.
        if (life > 0.7f) col.a *= std::max(0.f, (1.f - life) / 0.3f);
        view.device->DrawQuad(tex, c, uv, col, m_additive ? BlendMode::Additive : BlendMode::Alpha);
    }
}

} // namespace engine
