/*
 * Runs engine frames with one constant time step until the frame count, the run time converted
 * into frames, or a quit request ends the loop.
 */
#include "engine/backend/headless/HeadlessLoop.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

namespace {
double frameTime() {
    return Engine::config().fixedFrameTime > 0 ? Engine::config().fixedFrameTime : 1.0 / 64.0;
}
} // namespace

long HeadlessFrameLimit(const LoopLimits& limits) {
    long maxFrames = limits.frames;
    if (limits.seconds >= 0) {
        // Rounds up, so 0.99 s at 1/64 s a frame gives 64 frames; the 1e-9 keeps rounding noise
        // just above a whole quotient from adding a frame.
        long bySeconds = static_cast<long>(std::ceil(limits.seconds / frameTime() - 1e-9));
        maxFrames = maxFrames < 0 ? bySeconds : std::min(maxFrames, bySeconds);
    }
    return maxFrames;
}

long RunHeadlessLoop(const LoopLimits& limits) {
    const double dt = frameTime();
    const long maxFrames = HeadlessFrameLimit(limits);
    long n = 0;
    while ((maxFrames < 0 || n < maxFrames) && !Engine::quitRequested()) {
        Engine::Frame(dt);
        ++n;
        if (limits.afterFrame) limits.afterFrame(n);
    }
    return n;
}

} // namespace engine
