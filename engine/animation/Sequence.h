#pragma once
// A timeline of tweens and callbacks played as one tween. Build it before its first pass:
//   Sequence s = Tweens::NewSequence();
//   s.Append(a).Join(b).AppendInterval(0.5f).AppendCallback(fn).WithLoops(-1);
// Append puts an item at the current end, Join at the start of the item added last, Insert at a given time.
// Tweens added to a sequence leave the tween list: their own time scale, pause and unscaled settings do not
// apply, and they cannot be killed alone. An endless sequence never completes.
#include "engine/animation/Tween.h"

namespace engine::tween {

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;

    /// Adds `t` at the end. @warning A tween can be in one sequence only; a started one is refused.
    Sequence& Append(const Tween& t);
    Sequence& Append(const Sequence& s);
    /// Adds `t` at the start time of the item added last.
    Sequence& Join(const Tween& t);
    Sequence& Join(const Sequence& s);
    /// Adds `t` at `time` seconds from the start.
    Sequence& Insert(float time, const Tween& t);
    Sequence& Insert(float time, const Sequence& s);
    /// Adds a pause of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    /// Moves every item later by `seconds`.
    Sequence& PrependInterval(float seconds);
    /// Calls `fn` when the timeline reaches the current end.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Calls `fn` when the timeline reaches `time`.
    Sequence& InsertCallback(float time, std::function<void()> fn);

    /// This sequence as a plain tween handle (for lists of handles).
    Tween asTween() const { return Tween(m_core); }

private:
    Sequence& add(const std::shared_ptr<detail::TweenCore>& child, double at, bool join);
};

} // namespace engine::tween
