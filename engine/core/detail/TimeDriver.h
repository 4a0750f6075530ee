#pragma once
// Internal: the frame loop's write access to the clocks of Time.
#include "engine/core/Time.h"

namespace engine {

class TimeDriver {
public:
    /// The clocks, for the frame loop to advance.
    static Time::State& state() { return Time::s; }
    /// Back to the start: every clock at 0, scale 1, fixed step 0.02 s.
    static void Reset() { Time::s = Time::State(); }
    /// Starts timeSinceLevelLoad over (a scene became active).
    static void MarkLevelLoad() { Time::s.levelLoadTime = Time::s.time; }
};

} // namespace engine
