#pragma once
// Work spread over frames (scene loads and unloads, requests) with a progress from 0 to 1.
// Routines can wait for it: `co_await *op` (or `co_await op` for a shared pointer).
#include "engine/core/Event.h"
#include "engine/core/IEnumerator.h"

namespace engine {

class AsyncOperation : public CustomYieldInstruction {
public:
    /// Progress from 0 to 1.
    float progress() const { return m_progress; }
    /// True once finished.
    bool isDone() const { return m_done; }
    /// A scene load holds at 0.9 while this is false.
    bool allowSceneActivation = true;
    /// Kept for callers; operations run in the order they were asked for.
    int priority = 0;
    /// Routines wait while it is not done.
    bool keepWaiting() const override { return !m_done; }
    /// Raised once when the operation is done.
    Event<AsyncOperation*> completed;

    /// Reports progress (for the code that runs the operation).
    void SetProgress(float p) { m_progress = p; }
    /// Marks it done at progress 1 and raises completed once.
    void Finish() {
        if (m_done) return;
        m_progress = 1;
        m_done = true;
        completed.Raise(this);
    }

private:
    float m_progress = 0;
    bool m_done = false;
};

} // namespace engine
