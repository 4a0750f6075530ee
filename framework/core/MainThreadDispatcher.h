#pragma once
// The next-frame queue under another name.
#include "framework/core/NextFrameCall.h"

namespace KWB {

class MainThreadDispatcher : public NextFrameCall {
public:
    /// Same as NextFrameCall::Add.
    static void Enqueue(Action action) { NextFrameCall::Add(std::move(action)); }
};

} // namespace KWB
