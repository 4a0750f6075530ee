#include "framework/core/DelayedCallHandler.h"

#include "engine/core/Time.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/NextFrameCall.h"

namespace KWB {

engine::Coroutine DelayedCallHandler::Invoke(const void* any, Action callback, float time, bool realtime,
                                             bool undestroyable) {
    (void)any;
    if (!callback) throw ArgumentNullException("callback");
    if (time < engine::Time::deltaTime()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(
        std::make_shared<CoroutineHandler::Wait>(time, std::move(callback), false, realtime), !undestroyable);
}

engine::Coroutine DelayedCallHandler::InvokeRepeating(const void* any, Action callback, float repeat_rate,
                                                      bool realtime, bool undestroyable) {
    (void)any;
    if (!callback) throw ArgumentNullException("callback");
    if (repeat_rate <= 0) throw ArgumentException("cannot be zero", "repeat_rate");
    return CoroutineHandler::Start(
        std::make_shared<CoroutineHandler::Wait>(repeat_rate, std::move(callback), true, realtime),
        !undestroyable);
}

engine::Coroutine DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(engine::Yield(engine::WaitForSecondsRealtime(t)), std::move(callback),
                                   !undestroyable, false);
}

} // namespace KWB
