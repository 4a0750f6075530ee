#pragma once
// Delayed and repeating calls on the routine hosts: game time or unscaled time (`realtime`), bound to the
// current scene or to the application (`undestroyable`).
#include "framework/core/CoroutineHandler.h"

namespace KWB {

class DelayedCallHandler {
public:
    using Action = CoroutineHandler::Action;

    /// Calls back after `time`; a time below the current frame's game-time delta becomes a next-frame call
    /// (answering an empty handle). @warning Throws ArgumentNullException for an empty callback.
    static engine::Coroutine Invoke(const void* any, Action callback, float time, bool realtime = false,
                                    bool undestroyable = false);
    /// Calls back once per interval, the first after one interval. @warning Throws ArgumentNullException for
    /// an empty callback and ArgumentException ("cannot be zero") for a rate of zero or less.
    static engine::Coroutine InvokeRepeating(const void* any, Action callback, float repeat_rate,
                                             bool realtime = false, bool undestroyable = false);
    /// Calls back after `t` seconds of real time; no checks and no next-frame shortcut.
    static engine::Coroutine DelayedCall(Action callback, float t, bool undestroyable = false);
};

} // namespace KWB
