#pragma once
// Resettable step objects that a routine host runs like a routine: MoveNext advances one step and answers
// whether there is more; Current says what to wait for before the next step.
#include <memory>

namespace engine {

class Yield;

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    /// Runs the next step; false when there is none.
    virtual bool MoveNext() = 0;
    /// What to wait for before the next step (the next frame by default).
    virtual Yield Current() const;
    /// Goes back to before the first step.
    virtual void Reset() {}
};

/// A wait object: polled once a frame until keepWaiting() answers false.
class CustomYieldInstruction : public IEnumerator {
public:
    /// True while the routine must go on waiting.
    virtual bool keepWaiting() const = 0;
    /// A wait object's step: still waiting or not.
    bool MoveNext() override { return keepWaiting(); }
};

} // namespace engine
