#pragma once
// The engine's clocks. Clocks are kept in double; the float getters convert.
// At time scale 0 the scaled delta is 0 and no physics step runs; unscaled clocks go on.
namespace engine {

class Time {
public:
    static float time() { return static_cast<float>(s.time); }
    static double timeAsDouble() { return s.time; }
    static float deltaTime() {
        return s.inFixed ? static_cast<float>(s.fixedDelta) : static_cast<float>(s.delta);
    }
    static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
    static double unscaledTimeAsDouble() { return s.unscaledTime; }
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDelta); }
    static float realtimeSinceStartup() { return static_cast<float>(s.realtime); }
    static double realtimeAsDouble() { return s.realtime; }
    static float timeScale() { return s.timeScale; }
    /// Sets the scale of game time; negative values are treated as 0.
    static void timeScale(float v) { s.timeScale = v < 0 ? 0 : v; }
    static float fixedDeltaTime() { return static_cast<float>(s.fixedDelta); }
    static void fixedDeltaTime(float v) { s.fixedDelta = v > 0 ? v : 0.02; }
    static float fixedTime() { return static_cast<float>(s.fixedTime); }
    static double fixedTimeAsDouble() { return s.fixedTime; }
    static int frameCount() { return s.frameCount; }
    static float timeSinceLevelLoad() { return static_cast<float>(s.time - s.levelLoadTime); }
    /// Whether the current code runs inside a fixed step.
    static bool inFixedTimeStep() { return s.inFixed; }
    /// Largest game-time delta a frame may have (default 1/3 s).
    static float maximumDeltaTime() { return static_cast<float>(s.maxDelta); }

    struct State {
        double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0, realtime = 0;
        double fixedDelta = 0.02, fixedTime = 0, levelLoadTime = 0, maxDelta = 1.0 / 3.0;
        float timeScale = 1;
        int frameCount = 0;
        bool inFixed = false;
    };
    /// The engine's clock state (written by the frame loop only).
    static State s;
};

} // namespace engine
