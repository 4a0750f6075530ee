#pragma once
// The headless main loop: fixed frames of the configured frame time, no window, until a frame or time budget
// is spent or the game quits.
#include <functional>

namespace engine {

struct LoopLimits {
    long frames = -1;                           ///< stop after this many frames (-1: no limit)
    double seconds = -1;                        ///< stop after this much run time (-1: no limit)
    std::function<void(long frame)> afterFrame; ///< called after each frame (screenshots, scripts)
};

/// Runs frames; answers the number of frames run.
long RunHeadlessLoop(const LoopLimits& limits);
/// The number of frames `limits` allow (-1: no limit).
long HeadlessFrameLimit(const LoopLimits& limits);

} // namespace engine
