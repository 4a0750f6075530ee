#pragma once
// The engine's clocks. Clocks are kept in double; the float getters convert.
// At time scale 0 the scaled delta is 0 and no physics step runs; unscaled clocks go on.
namespace engine {

class Time {
public:
    /// Game time of this frame in seconds (scaled, from the engine start).
    static float time() { return static_cast<float>(s.time); }
    /// time() at full precision.
    static double timeAsDouble() { return s.time; }
    /// Game seconds since the last frame (the fixed step inside FixedUpdate).
    static float deltaTime() {
        return s.inFixed ? static_cast<float>(s.fixedDelta) : static_cast<float>(s.delta);
    }
    /// Time of this frame ignoring the time scale.
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    /// unscaledTime() at full precision.
    static double unscaledTimeAsDouble() { return s.unscaledTime; }
    /// Seconds since the last frame ignoring the time scale (capped at maximumDeltaTime).
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDelta); }
    /// Real seconds since the engine started, uncapped.
    static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
    /// realtimeSinceStartup() at full precision.
    static double realtimeAsDouble() { return s.realtime; }
    /// The factor from real to game time (1 normal, 0 stands game time still).
    static float timeScale() { return s.timeScale; }
    /// Sets the scale of game time; negative values are treated as 0.
    static void timeScale(float v) { s.timeScale = v < 0 ? 0 : v; }
    /// Length of one fixed step in game seconds (0.02).
    static float fixedDeltaTime() { return static_cast<float>(s.fixedDelta); }
    /// Sets the fixed step; zero or negative restores 0.02.
    static void fixedDeltaTime(float v) { s.fixedDelta = v > 0 ? v : 0.02; }
    /// Game time of the last fixed step.
    static float fixedTime() { return static_cast<float>(s.fixedTime); }
    /// fixedTime() at full precision.
    static double fixedTimeAsDouble() { return s.fixedTime; }
    /// Frames run since the engine started.
    static int frameCount() { return s.frameCount; }
    /// Game seconds since the active scene was loaded.
    static float timeSinceLevelLoad() { return static_cast<float>(s.time - s.levelLoadTime); }
    /// Whether the current code runs inside a fixed step.
    static bool inFixedTimeStep() { return s.inFixed; }
    /// Largest game-time delta a frame may have (default 1/3 s).
    static float maximumDeltaTime() { return static_cast<float>(s.maxDelta); }

private:
    friend class TimeDriver;
    struct State {
        double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0, realtime = 0;
        double fixedDelta = 0.02, fixedTime = 0, levelLoadTime = 0, maxDelta = 1.0 / 3.0;
        float timeScale = 1;
        int frameCount = 0;
        bool inFixed = false;
    };
    static State s;
};

} // namespace engine
