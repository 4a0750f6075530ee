#include "engine/backend/headless/HeadlessLoop.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

long RunHeadlessLoop(const LoopLimits& limits) {
    double dt = Engine::config().fixedFrameTime > 0 ? Engine::config().fixedFrameTime : 1.0 / 64.0;
    long maxFrames = limits.frames;
    if (limits.seconds >= 0) {
        long bySeconds = static_cast<long>(std::ceil(limits.seconds / dt - 1e-9));
        maxFrames = maxFrames < 0 ? bySeconds : std::min(maxFrames, bySeconds);
    }
    long n = 0;
    while ((maxFrames < 0 || n < maxFrames) && !Engine::quitRequested()) {
        Engine::Frame(dt);
        ++n;
        if (limits.afterFrame) limits.afterFrame(n);
    }
    return n;
}

} // namespace engine
