/*
 * Plays a list of tweens and callbacks from the clock of a single parent tween. The Sequence
 * methods fill the driver's item list and stretch the parent's duration to cover it. While
 * playing, the parent calls Apply with its progress, which becomes a time on the timeline, and
 * each item is moved to its own local time from that. LoopRestart readies the items for another
 * loop. Items must be added before the start, since a started sequence refuses them.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

class SequenceDriver final : public detail::TweenDriver {
public:
    struct Item {
        std::shared_ptr<detail::TweenCore> tween; ///< null for a callback
        std::function<void()> callback;
        // Start time on the timeline, and the span taken by the child's delay and all its loops; a
        // callback's length stays 0.
        double at = 0, length = 0;
        // Keeps a callback from running again on each later step of the same loop.
        bool fired = false;
    };

    // The children have left the tween list and nothing else drives them, so they end with the
    // sequence.
    ~SequenceDriver() override {
        for (auto& it : items)
            if (it.tween) it.tween->killed = true;
    }
    bool isSequence() const override { return true; }

    void Apply(detail::TweenCore& c, float e, float, int) override {
        const double time = static_cast<double>(e) * c.duration;
        // Odd loops of a yoyo. Only started children are rendered in them; callbacks do not fire.
        const bool backward = c.loopType == LoopType::Yoyo && (c.completedLoops & 1);
        if (backward) {
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->tween && it->tween->started) renderAt(*it->tween, time - it->at);
            return;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& it = items[i];
            if (time < it.at) continue;
            if (!it.tween) {
                if (it.fired) continue;
                // Set before the call, so a callback that leads back into Apply does not run
                // itself twice.
                it.fired = true;
                auto fn = it.callback; // the callback may kill the sequence
                if (fn) fn();
            } else {
                detail::TweenCore& child = *it.tween;
                // The cap at the item's length still brings a child to its end when a long frame
                // jumps past it. With at 1, delay 0.5 and time 2, local is 1 and the child goes to
                // position 0.5.
                double local = std::min(time - it.at, it.length);
                if (local >= child.delay) {
                    child.delayLeft = 0;
                    detail::GotoPosition(child, local - child.delay);
                }
            }
            // A callback or child may have killed the sequence; the items after it are then left
            // alone.
            if (c.killed) return;
        }
    }

    void LoopRestart(detail::TweenCore& c) override {
        for (auto& it : items)
            it.fired = false;
        // Going into a yoyo's backward pass: the children stay where they ended.
        if (c.loopType == LoopType::Yoyo && (c.completedLoops & 1)) return;
        // Last to first, so when several children drive the same value, the start value of the
        // earliest is written last and stays.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->tween || !it->tween->started || it->tween->killed) continue;
            detail::TweenCore& child = *it->tween;
            child.complete = false;
            child.completedLoops = 0;
            child.position = 0;
            child.delayLeft = child.delay;
            detail::RenderSilent(child, 0, 0);
            // After the render: a path counts its waypoints again from the first.
            if (child.driver) child.driver->LoopRestart(child);
        }
    }

    static void renderAt(detail::TweenCore& child, double local) {
        // A child killed before its end stays where it was; a completed one can still be rendered
        // back.
        if (child.killed && !child.complete) return;
        local -= child.delay;
        double full = static_cast<double>(child.duration) * child.loops;
        local = std::clamp(local, 0.0, full);
        if (child.duration <= 0) {
            detail::RenderSilent(child, 0, local > 0 ? 1.f : 0.f);
            return;
        }
        // With duration 2 and 3 loops, local 5 is loop 2 at 0.5. At local 6 the cap keeps loop 2
        // at 1 instead of a fourth loop at 0.
        int loop = std::min(static_cast<int>(std::floor(local / child.duration)), child.loops - 1);
        detail::RenderSilent(child, loop,
                             static_cast<float>((local - loop * child.duration) / child.duration));
    }

    std::vector<Item> items;
    // Start of the child tween added last, used by Join. Callbacks and appended intervals leave it
    // as it is.
    double lastStart = 0;
};

// Null for a missing core or a plain tween, which makes the flag test a guard for the cast.
SequenceDriver* DriverOf(detail::TweenCore* c) {
    return c && c->isSequence ? static_cast<SequenceDriver*>(c->driver.get()) : nullptr;
}

} // namespace

Sequence Tweens::NewSequence() {
    Tween t = Add(detail::MakeTween<SequenceDriver>(), 0);
    // With a linear ease, progress times duration is plain elapsed time; another ease would shift
    // when items play.
    t.WithEase(Ease::Linear);
    return Sequence(t.core());
}

// Shared by Append, Join and Insert. A refused child leaves the timeline unchanged, and the
// returned reference lets the chain go on.
Sequence& Sequence::add(const std::shared_ptr<detail::TweenCore>& child, double at, bool join) {
    SequenceDriver* d = DriverOf(editable());
    if (!d) {
        if (m_core && m_core->started)
            Log::Warning("Sequence: items cannot be added after the sequence started");
        return *this;
    }
    if (!child || child->killed || child->started || child->inSequence || child == m_core) {
        Log::Warning("Sequence: the tween to add is ended, started or already in a sequence");
        return *this;
    }
    // An endless child has no finite length to add to the timeline.
    if (child->endless()) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as a duration");
        child->speedBased = false;
    }
    child->inSequence = true;
    detail::NoteEnded(); // leaves the tween list
    if (join) at = d->lastStart;
    SequenceDriver::Item it;
    it.tween = child;
    it.at = at < 0 ? 0 : at;
    // Delay 0.5, duration 2 and 3 loops make 6.5; placed at 1, the item needs a sequence of at
    // least 7.5. An item that fits inside the present duration does not change it.
    it.length = child->delay + static_cast<double>(child->duration) * child->loops;
    d->lastStart = it.at;
    m_core->duration = static_cast<float>(std::max<double>(m_core->duration, it.at + it.length));
    d->items.push_back(std::move(it));
    return *this;
}

Sequence& Sequence::Append(const Tween& t) {
    return add(t.core(), m_core ? m_core->duration : 0, false);
}
Sequence& Sequence::Append(const Sequence& s) {
    return add(s.core(), m_core ? m_core->duration : 0, false);
}
Sequence& Sequence::Join(const Tween& t) {
    return add(t.core(), 0, true);
}
Sequence& Sequence::Join(const Sequence& s) {
    return add(s.core(), 0, true);
}
Sequence& Sequence::Insert(float time, const Tween& t) {
    return add(t.core(), time, false);
}
Sequence& Sequence::Insert(float time, const Sequence& s) {
    return add(s.core(), time, false);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A pause is only added duration, with no item: the next Append starts after it, and at the
    // end it is a wait.
    if (DriverOf(editable()) && seconds > 0) m_core->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    SequenceDriver* d = DriverOf(editable());
    if (!d || seconds <= 0) return *this;
    for (auto& it : d->items)
        it.at += seconds;
    // Moves along with the items, so a later Join still lines up with the last child.
    d->lastStart += seconds;
    m_core->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(m_core ? m_core->duration : 0, std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    SequenceDriver* d = DriverOf(editable());
    if (!d) return *this;
    SequenceDriver::Item it;
    it.callback = std::move(fn);
    it.at = time < 0 ? 0 : time;
    d->items.push_back(std::move(it));
    // Extends the timeline to a callback placed beyond its end, so that playback reaches it.
    m_core->duration = static_cast<float>(std::max<double>(m_core->duration, time));
    return *this;
}

} // namespace engine::tween
