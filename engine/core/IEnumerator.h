#pragma once
// Resettable step objects that a routine host runs like a routine: MoveNext advances one step and answers
// whether there is more; Current says what to wait for before the next step.
#include <memory>

namespace engine {

class Yield;

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual Yield Current() const;
    virtual void Reset() {}
};

/// A wait object: polled once a frame until keepWaiting() answers false.
class CustomYieldInstruction : public IEnumerator {
public:
    virtual bool keepWaiting() const = 0;
    bool MoveNext() override { return keepWaiting(); }
};

} // namespace engine
