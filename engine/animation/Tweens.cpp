/*
 * Owns the list of running tweens and drives it once per pass. Add puts a tween in the list,
 * Update advances those present when the pass began, and Compact then removes the ended ones.
 * Killing just marks a tween and sets the dirty flag, so list positions hold while Update or
 * ForLive is still walking it. The control calls by id, by target or for all tweens share ForLive,
 * which skips tweens that are killed or belong to a sequence.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

struct State {
    std::vector<std::shared_ptr<detail::TweenCore>> list;
    Ease defaultEase = Ease::OutQuad;
    // Makes an Update called from a callback return at once; a nested pass would advance tweens
    // twice and compact the list under the outer loop.
    bool updating = false;
    bool dirty = false; ///< some listed tween was killed or moved into a sequence since the last compaction
};
State s_state;

const bool s_reset = StaticReset::Register([] {
    // Drop without callbacks: the objects the callbacks refer to are gone with the engine.
    for (auto& c : s_state.list)
        c->killed = true;
    s_state.list.clear();
    s_state.defaultEase = Ease::OutQuad;
    s_state.updating = false;
    s_state.dirty = false;
});

// Reads the whole colour again on each Apply and replaces just the alpha, so red, green and blue
// changes made elsewhere during the tween survive.
class AlphaDriver final : public detail::TweenDriver {
public:
    AlphaDriver(std::function<Color()> get, std::function<void(Color)> set, float alpha)
        : m_get(std::move(get)), m_set(std::move(set)), m_end(alpha) {}
    void Begin(detail::TweenCore&) override { m_start = m_get ? m_get().a : 1.f; }
    float Length() const override { return std::fabs(m_end - m_start); }
    void Apply(detail::TweenCore& c, float e, float, int cycle) override {
        if (!m_get || !m_set) return;
        Color col = m_get();
        // Incremental loops carry on from where the last one ended: from 1 to 0.5, cycle 1 at e
        // 0.5 gives 1 - 0.5 * 1.5 = 0.25.
        col.a = m_start + (m_end - m_start) * (static_cast<float>(cycle) + e);
        if (c.snapping) col.a = std::round(col.a);
        m_set(col);
    }

private:
    std::function<Color()> m_get;
    std::function<void(Color)> m_set;
    float m_start = 1, m_end = 1;
};

// Writes nothing; the tween serves for its timing and callbacks alone.
class EmptyDriver final : public detail::TweenDriver {
public:
    void Apply(detail::TweenCore&, float, float, int) override {}
};

/// Drops killed tweens and those moved into sequences; only needed after one of those happened.
void Compact() {
    if (!s_state.dirty) return;
    s_state.dirty = false; // first: releasing captured state may kill more
    auto& l = s_state.list;
    l.erase(std::remove_if(l.begin(), l.end(),
                           [](const std::shared_ptr<detail::TweenCore>& c) {
                               // Tested before the killed flag so that a tween moved into a
                               // sequence leaves this list with its driver and callbacks intact.
                               if (c->inSequence) return true;
                               if (!c->killed) return false;
                               // Release captured state; handles keep only the flags.
                               c->driver.reset();
                               c->callbacks.reset();
                               return true;
                           }),
            l.end());
}

// Calls f on each live tween and answers how many times it returned true. The size is read again
// each round, so tweens added by a callback are visited too.
template <class F> int ForLive(F&& f) {
    int n = 0;
    // Index loop: callbacks may add tweens.
    for (std::size_t i = 0; i < s_state.list.size(); ++i) {
        // A copy of the pointer, not a reference into the list: a callback that adds a tween can
        // reallocate the vector.
        auto keep = s_state.list[i];
        if (keep->killed || keep->inSequence) continue;
        if (f(*keep)) ++n;
    }
    return n;
}

} // namespace

// Called by the code that ends a tween, possibly in the middle of a pass, so it sets a flag and
// leaves the removal to Compact.
void detail::NoteEnded() {
    s_state.dirty = true;
}

template <class T>
Tween Tweens::To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    using Driver = detail::ValueDriver<T, std::function<T()>, std::function<void(T)>>;
    return Add(detail::MakeTween<Driver>(std::move(get), std::move(set), end), duration);
}
// The template body lives in this source file, so this overload links elsewhere just for the four
// types instantiated here. Another type needs its own line.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::Alpha(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    return Add(detail::MakeTween<AlphaDriver>(std::move(get), std::move(set), alpha), duration);
}

Tween Tweens::Empty(float duration) {
    return Add(detail::MakeTween<EmptyDriver>(), duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    // With duration 0 the tween finishes in the same pass in which its delay runs out, and fn runs
    // as its complete callback. Completing or killing it with complete set therefore runs fn
    // early.
    Tween t = Add(detail::MakeTween<EmptyDriver>(), 0);
    t.WithDelay(delay).Unscaled(unscaled).OnComplete(std::move(fn)).WithEase(Ease::Linear);
    return t;
}

Tween Tweens::Add(std::unique_ptr<detail::TweenDriver> driver, float duration, const void* target,
                  std::shared_ptr<LifeToken> token) {
    auto c = std::make_shared<detail::TweenCore>();
    c->driver.reset(driver.release());
    return Add(std::move(c), duration, target, std::move(token));
}

// Overwrites the ease with the current default and clamps a negative duration to 0, so options
// such as WithEase must be applied to the handle returned, not to the state before it is added.
Tween Tweens::Add(std::shared_ptr<detail::TweenCore> c, float duration, const void* target,
                  std::shared_ptr<LifeToken> token) {
    c->duration = duration > 0 ? duration : 0;
    c->ease = s_state.defaultEase;
    c->target = target;
    c->token = std::move(token);
    c->isSequence = c->driver && c->driver->isSequence();
    s_state.list.push_back(c);
    return Tween(std::move(c));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    if (s_state.updating) return;
    s_state.updating = true;
    const std::size_t n = s_state.list.size(); // tweens added during the pass start next pass
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 4 < n) __builtin_prefetch(s_state.list[i + 4].get()); // the states are spread over the heap
        // The reference is to the tween state, not to the list slot, so it stays valid when a
        // callback makes the vector grow.
        detail::TweenCore& c = *s_state.list[i]; // by index: callbacks may add tweens and move the list
        if (c.killed || c.paused || c.inSequence) continue;
        // Tested before the driver runs, since the driver may write to the destroyed target. No
        // kill callback fires here.
        if (c.targetDead()) {
            c.killed = true;
            s_state.dirty = true;
            continue;
        }
        const double dt = static_cast<double>(c.unscaled ? unscaledDeltaTime : deltaTime) * c.timeScale;
        // Handles the frequent case without the calls to Advance and GotoPosition. The yoyo and
        // incremental handling below mirrors Render in Tween.cpp, so a change to one must be made
        // in both.
        if (c.delayLeft <= 0 && c.started && c.duration > 0 && !c.complete) {
            // Common case: a running tween inside its current loop.
            const double d = c.duration;
            const double pos = c.position + dt;
            const int loop = c.completedLoops;
            const double local = pos - loop * d;
            // A step that reaches the loop's end, or a position before its start, goes to
            // GotoPosition, which handles loop changes and completion.
            if (local < d && local >= 0) {
                c.position = pos;
                float t = static_cast<float>(local / d);
                if (c.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
                c.driver->Apply(c, Evaluate(c.ease, t, c.overshoot, c.period), t,
                                c.loopType == LoopType::Incremental ? loop : 0);
                if (c.callbacks) c.Fire(&detail::TweenCallbacks::onUpdate);
                continue;
            }
            detail::GotoPosition(c, pos);
        } else {
            detail::Advance(c, dt);
        }
    }
    s_state.updating = false;
    Compact();
}

int Tweens::KillAll(bool complete) {
    return ForLive([&](detail::TweenCore& c) {
        detail::KillTween(c, complete);
        return true;
    });
}

int Tweens::Kill(int id, bool complete) {
    return ForLive([&](detail::TweenCore& c) {
        if (c.id != id) return false;
        detail::KillTween(c, complete);
        return true;
    });
}

int Tweens::KillTarget(const void* target, bool complete) {
    // Tweens without a target store null, so a null argument would otherwise match all of them.
    if (!target) return 0;
    return ForLive([&](detail::TweenCore& c) {
        if (c.target != target) return false;
        detail::KillTween(c, complete);
        return true;
    });
}

int Tweens::Complete(int id) {
    // Counts the tweens that really reached their end; CompleteTween answers false for endless
    // ones.
    return ForLive([&](detail::TweenCore& c) { return c.id == id && detail::CompleteTween(c); });
}

int Tweens::PauseAll() {
    return ForLive([](detail::TweenCore& c) {
        // Tweens that were already paused are not counted.
        bool was = !c.paused;
        c.paused = true;
        return was;
    });
}

int Tweens::PlayAll() {
    return ForLive([](detail::TweenCore& c) {
        bool was = c.paused;
        c.paused = false;
        return was;
    });
}

int Tweens::Pause(int id) {
    return ForLive([&](detail::TweenCore& c) {
        if (c.id != id || c.paused) return false;
        c.paused = true;
        return true;
    });
}

int Tweens::Play(int id) {
    return ForLive([&](detail::TweenCore& c) {
        if (c.id != id || !c.paused) return false;
        c.paused = false;
        return true;
    });
}

std::vector<Tween> Tweens::PausedTweens() {
    std::vector<Tween> out;
    // Creation order holds because Add appends and remove_if keeps the order of what remains.
    for (auto& c : s_state.list)
        if (!c->killed && !c->inSequence && c->paused) out.emplace_back(c);
    return out;
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    // Paused tweens count as well. The targetDead test matters because a dead tween stays listed
    // until the next pass, while a new object may already have the same address.
    for (auto& c : s_state.list)
        if (!c->killed && !c->inSequence && c->target == target && !c->targetDead()) return true;
    return false;
}

bool Tweens::IsTweening(int id) {
    for (auto& c : s_state.list)
        if (!c->killed && !c->inSequence && c->id == id) return true;
    return false;
}

// Counts one by one because the list's size includes killed tweens still waiting for Compact.
int Tweens::activeCount() {
    int n = 0;
    for (auto& c : s_state.list)
        if (!c->killed && !c->inSequence) ++n;
    return n;
}

// Marks the tweens and leaves the list itself alone, so a callback can call this during a pass;
// the entries go at the next Compact.
void Tweens::Clear() {
    for (auto& c : s_state.list)
        c->killed = true;
    s_state.dirty = true;
    s_state.defaultEase = Ease::OutQuad;
}

Ease Tweens::defaultEase() {
    return s_state.defaultEase;
}
// Affects tweens added from now on; Add copied the earlier default into the existing ones.
void Tweens::defaultEase(Ease e) {
    s_state.defaultEase = e;
}

} // namespace engine::tween
