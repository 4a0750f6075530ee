#pragma once
// A simple particle emitter drawn as tinted quads. While playing it emits `emissionRate` particles per second
// (plus `burstCount` at the start of each cycle) for `duration` seconds, again and again when `loop`.
// Particles start at the object's position moving at `startSpeed` in a random direction within `spreadAngle`
// degrees around the object's up axis, live `startLifetime` seconds and fade out at the end of their life.
// Time runs at game time (or unscaled time) times `simulationSpeed`; particles move in world space.
// Play while already playing does nothing; Play after Stop starts a new cycle and keeps the particles still
// alive; Restart clears and starts over. With `playOnAwake` it (re)starts whenever its object becomes active.
// Play and Stop reach the particle systems on the object's descendants too, as one effect.
// Collision (off by default): after each move every particle is tested as a circle of `collisionRadius`
// against the solid 2D colliders of the `collidesWith` layers (triggers let particles through, as they do
// bodies; the system's own object is never hit). A particle touching a collider it was not touching before is
// one hit: OnParticleCollision runs on the system's object (with the object hit), then on the object hit
// (with the system's object), after the move of the whole system. With `killOnCollision` the particle dies at
// once.
// `maxParticles` and `burstCount` are clamped to kMaxParticles, `emissionRate` to kMaxEmissionRate per
// second, `simulationSpeed` to 100.
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
        int touching = 0; ///< instance id of the collider it touches (0: none), so a stay is not a new hit
    };

    /// Ceiling of maxParticles and burstCount.
    static constexpr int kMaxParticles = 10000;
    /// Ceiling of emissionRate, particles per second.
    static constexpr float kMaxEmissionRate = 10000;

    ParticleSystem();

    /// Starts emitting, here and in the systems below it (see the class comment).
    void Play();
    /// Stops emitting, here and below; the particles alive go on until they die.
    void Stop();
    /// Stops emitting and removes every particle.
    void StopAndClear();
    /// Removes every particle (emission goes on when playing).
    void Clear();
    /// Clears, rewinds and plays.
    void Restart();
    /// Emits `count` particles at once.
    void Emit(int count);
    /// Advances the system by `dt` seconds of its own time (already scaled by simulation speed).
    void Simulate(float dt);

    /// Emitting, or stopped with particles still alive.
    bool isPlaying() const { return m_emitting || (!m_particles.empty() && m_played); }
    /// Whether new particles are being made.
    bool isEmitting() const { return m_emitting; }
    /// Neither emitting nor showing particles.
    bool isStopped() const { return !isPlaying(); }
    /// Particles alive now.
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    /// The particles alive now.
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Seconds into the current cycle.
    float time() const { return m_time; }

    /// Length of one emission cycle in seconds (at least 0.05).
    float duration() const { return m_duration; }
    void duration(float d) { m_duration = d > 0.05f ? d : 0.05f; }
    /// Whether emission starts a new cycle at the end of one.
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }
    /// Whether it plays each time it becomes active.
    bool playOnAwake() const { return m_playOnAwake; }
    void playOnAwake(bool p) { m_playOnAwake = p; }
    /// Particles made per second while emitting.
    float emissionRate() const { return m_rate; }
    void emissionRate(float r) { m_rate = r > 0 ? std::min(r, kMaxEmissionRate) : 0; }
    /// Particles made at once at the start of each cycle.
    int burstCount() const { return m_burst; }
    void burstCount(int b) { m_burst = std::clamp(b, 0, kMaxParticles); }
    /// Seconds a new particle lives.
    float startLifetime() const { return m_lifetime; }
    void startLifetime(float l) { m_lifetime = l; }
    /// Speed of a new particle in world units per second.
    float startSpeed() const { return m_speed; }
    void startSpeed(float s) { m_speed = s; }
    /// Size of a new particle in world units.
    float startSize() const { return m_size; }
    void startSize(float s) { m_size = s; }
    /// Colour of a new particle.
    Color startColor() const { return m_color; }
    void startColor(Color c) { m_color = c; }
    /// Factor on the time the system moves with.
    float simulationSpeed() const { return m_simulationSpeed; }
    void simulationSpeed(float s) { m_simulationSpeed = s > 0 ? std::min(s, 100.f) : 0; }
    /// Whether it moves with unscaled time.
    bool useUnscaledTime() const { return m_unscaled; }
    void useUnscaledTime(bool u) { m_unscaled = u; }
    /// Width in degrees of the cone new particles leave in.
    float spreadAngle() const { return m_spread; }
    void spreadAngle(float a) { m_spread = a; }
    /// Factor on 9.81 m/s² pulling particles down.
    float gravity() const { return m_gravity; }
    void gravity(float g) { m_gravity = g; }
    /// Most particles alive at once.
    int maxParticles() const { return m_max; }
    void maxParticles(int m) { m_max = std::clamp(m, 0, kMaxParticles); }
    /// The picture of a particle (a soft dot when unset).
    std::shared_ptr<Sprite> sprite() const { return m_sprite; }
    void sprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
    /// Whether particles are drawn with additive blending.
    bool additive() const { return m_additive; }
    void additive(bool a) { m_additive = a; }

    /// Whether particles hit 2D colliders (see the class comment).
    bool collision() const { return m_collision; }
    void collision(bool c) { m_collision = c; }
    /// Layers whose colliders particles hit.
    LayerMask collidesWith() const { return m_collidesWith; }
    void collidesWith(LayerMask mask) { m_collidesWith = mask; }
    /// Radius of a particle in the collision test, in world units.
    float collisionRadius() const { return m_collisionRadius; }
    void collisionRadius(float r) { m_collisionRadius = r < 0 ? 0 : r; }
    /// Whether a particle dies when it hits.
    bool killOnCollision() const { return m_killOnCollision; }
    void killOnCollision(bool k) { m_killOnCollision = k; }

    /// The box around the live particles.
    Bounds bounds() const override;
    /// Draws the particles as quads.
    void Draw(const RenderView& view) override;

    /// Advances every playing system by the frame's time (the engine calls this once a frame).
    static void StepAll();

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    float random01();
    void spawn();
    void playSelf();
    void collide();
    void deliverHits();

    std::vector<Particle> m_particles;
    std::shared_ptr<Sprite> m_sprite;
    Color m_color;
    float m_duration = 5, m_rate = 10, m_lifetime = 5, m_speed = 5, m_size = 1;
    float m_simulationSpeed = 1, m_spread = 360, m_gravity = 0;
    int m_burst = 0, m_max = 1000;
    bool m_loop = true, m_playOnAwake = true, m_unscaled = false, m_additive = false;
    bool m_emitting = false, m_played = false, m_burstDone = false;
    float m_time = 0, m_emitDebt = 0;
    std::uint32_t m_rng = 0x9E3779B9u;
    bool m_collision = false, m_killOnCollision = true;
    LayerMask m_collidesWith{0xFFFFFFFFu};
    float m_collisionRadius = 0.1f;
    std::vector<Ref<GameObject>> m_hits; ///< the objects this move's particles hit, one entry per hit
};

} // namespace engine
