#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {

struct Frame {
    Routine::Handle h;                 // a coroutine frame (owned), or
    IEnumerator* e = nullptr;          // an enumerator step object
    std::shared_ptr<IEnumerator> keep; // keeps a shared enumerator alive
    std::shared_ptr<Routine> owner;    // keeps a nested routine's frame owned
};

struct Run {
    int id = 0;
    Ref<Behaviour> owner;
    std::string name;
    std::vector<Frame> stack;
    Yield wait;
    double until = 0;
    int yieldFrame = 0;
    bool stopped = false;
    bool running = false;
};

std::map<int, std::unique_ptr<Run>> g_runs;
int g_nextRun = 1;

struct Invoke {
    Ref<Behaviour> owner;
    std::string name;
    std::function<void()> fn;
    double due;
    double rate;
    bool cancelled = false;
};
std::vector<std::unique_ptr<Invoke>> g_invokes;

void destroyFrames(Run& r) {
    while (!r.stack.empty()) {
        Frame& f = r.stack.back();
        if (f.h && !f.owner) f.h.destroy();
        r.stack.pop_back();
    }
}

void logRoutineError(Run& r, const std::exception& e) {
    std::string where = r.owner.alive() ? r.owner->gameObject()->path() : std::string("?");
    Log::Exception(e, "Routine" + (r.name.empty() ? std::string() : " " + r.name) + " on " + where + ":");
}

/// Pushes a nested wait or records what to wait for; answers true when the run must resume at once.
bool accept(Run& r, Yield y) {
    switch (y.kind) {
    case Yield::Kind::Nested: {
        Frame f;
        f.owner = y.nested;
        f.h = y.nested->handle();
        if (!f.h) return true;
        r.stack.push_back(std::move(f));
        return true;
    }
    case Yield::Kind::Enumerator: {
        if (!y.enumerator) return true;
        Frame f;
        f.e = y.enumerator;
        f.keep = y.keep;
        r.stack.push_back(std::move(f));
        return true;
    }
    case Yield::Kind::Until:
        if (!y.pred || y.pred()) return true;
        break;
    case Yield::Kind::While:
        if (!y.pred || !y.pred()) return true;
        break;
    case Yield::Kind::Run:
        if (!RoutineScheduler::IsRunning(y.run)) return true;
        break;
    case Yield::Kind::Seconds:
        r.until = Time::timeAsDouble() + y.seconds;
        break;
    case Yield::Kind::SecondsRealtime:
        r.until = Time::realtimeAsDouble() + y.seconds;
        break;
    default:
        break;
    }
    r.wait = std::move(y);
    r.yieldFrame = Time::frameCount();
    return false;
}

/// Runs the run's frames until one waits or the run ends. Answers false when the run is over.
bool advance(Run& r) {
    r.running = true;
    bool alive = true;
    while (true) {
        if (r.stopped) {
            alive = false;
            break;
        }
        if (r.stack.empty()) {
            alive = false;
            break;
        }
        Frame& top = r.stack.back();
        if (top.h) {
            Routine::Handle h = top.h;
            h.resume();
            if (r.stopped) {
                alive = false;
                break;
            }
            if (h.done()) {
                auto err = h.promise().error;
                if (err) {
                    try {
                        std::rethrow_exception(err);
                    } catch (const std::exception& e) {
                        logRoutineError(r, e);
                    } catch (...) {
                        Log::Error("Routine threw a non-standard exception");
                    }
                    alive = false;
                    break;
                }
                Frame done = std::move(r.stack.back());
                r.stack.pop_back();
                if (done.h && !done.owner) done.h.destroy();
                continue;
            }
            Yield y = std::move(h.promise().pending);
            h.promise().pending = Yield();
            if (accept(r, std::move(y))) continue;
            break;
        }
        // An enumerator frame.
        bool more = false;
        try {
            more = top.e->MoveNext();
        } catch (const std::exception& e) {
            logRoutineError(r, e);
            alive = false;
            break;
        }
        if (r.stopped) {
            alive = false;
            break;
        }
        if (!more) {
            r.stack.pop_back();
            continue;
        }
        Yield y = r.stack.back().e->Current();
        if (accept(r, std::move(y))) continue;
        break;
    }
    r.running = false;
    return alive;
}

void finish(int id) {
    auto it = g_runs.find(id);
    if (it == g_runs.end()) return;
    destroyFrames(*it->second);
    g_runs.erase(it);
}

bool due(const Run& r) {
    switch (r.wait.kind) {
    case Yield::Kind::NextFrame:
        return Time::frameCount() > r.yieldFrame;
    case Yield::Kind::Seconds:
        return Time::frameCount() > r.yieldFrame && Time::timeAsDouble() >= r.until;
    case Yield::Kind::SecondsRealtime:
        return Time::frameCount() > r.yieldFrame && Time::realtimeAsDouble() >= r.until;
    case Yield::Kind::Until:
        return r.wait.pred && r.wait.pred();
    case Yield::Kind::While:
        return !r.wait.pred || !r.wait.pred();
    case Yield::Kind::Run:
        return !RoutineScheduler::IsRunning(r.wait.run);
    default:
        return false;
    }
}

template <class Pred> void pass(Pred&& ready) {
    std::vector<int> ids;
    ids.reserve(g_runs.size());
    for (auto& [id, run] : g_runs)
        ids.push_back(id);
    for (int id : ids) {
        auto it = g_runs.find(id);
        if (it == g_runs.end()) continue;
        Run& r = *it->second;
        if (r.stopped || !r.owner.alive()) {
            finish(id);
            continue;
        }
        bool isReady = false;
        try {
            isReady = ready(r);
        } catch (const std::exception& e) {
            logRoutineError(r, e);
            finish(id);
            continue;
        }
        if (!isReady) continue;
        r.wait = Yield();
        if (!advance(r)) finish(id);
    }
}

} // namespace

int RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
    if (!routine) return 0;
    auto run = std::make_unique<Run>();
    int id = g_nextRun++;
    run->id = id;
    run->owner = Ref<Behaviour>(owner);
    run->name = std::move(name);
    Frame f;
    f.h = routine.release();
    run->stack.push_back(std::move(f));
    Run& r = *run;
    g_runs.emplace(id, std::move(run));
    if (!advance(r)) {
        finish(id);
        return id;
    }
    return id;
}

void RoutineScheduler::Stop(int id) {
    auto it = g_runs.find(id);
    if (it == g_runs.end()) return;
    it->second->stopped = true;
    if (!it->second->running) finish(id);
}

void RoutineScheduler::StopByName(Behaviour* owner, std::string_view name) {
    std::vector<int> ids;
    for (auto& [id, r] : g_runs)
        if (r->owner.rawPointer() == owner && r->name == name) ids.push_back(id);
    for (int id : ids)
        Stop(id);
}

void RoutineScheduler::StopAllFor(Behaviour* owner) {
    std::vector<int> ids;
    for (auto& [id, r] : g_runs)
        if (r->owner.rawPointer() == owner) ids.push_back(id);
    for (int id : ids)
        Stop(id);
}

bool RoutineScheduler::IsRunning(int id) {
    auto it = g_runs.find(id);
    return it != g_runs.end() && !it->second->stopped;
}

void RoutineScheduler::RunFramePass() {
    pass([](Run& r) {
        auto k = r.wait.kind;
        if (k == Yield::Kind::EndOfFrame || k == Yield::Kind::FixedUpdate) return false;
        return due(r);
    });
}

void RoutineScheduler::RunFixedPass() {
    pass([](Run& r) { return r.wait.kind == Yield::Kind::FixedUpdate; });
}

void RoutineScheduler::RunEndOfFramePass() {
    pass([](Run& r) { return r.wait.kind == Yield::Kind::EndOfFrame; });
}

void RoutineScheduler::AddInvoke(Behaviour* owner, std::string name, std::function<void()> fn, double delay,
                                 double rate) {
    auto inv = std::make_unique<Invoke>();
    inv->owner = Ref<Behaviour>(owner);
    inv->name = std::move(name);
    inv->fn = std::move(fn);
    inv->due = Time::timeAsDouble() + std::max(0.0, delay);
    inv->rate = rate;
    g_invokes.push_back(std::move(inv));
}

void RoutineScheduler::CancelInvokes(Behaviour* owner, std::string_view name) {
    for (auto& i : g_invokes)
        if (i->owner.rawPointer() == owner && (name.empty() || i->name == name)) i->cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, std::string_view name) {
    for (auto& i : g_invokes)
        if (!i->cancelled && i->owner.rawPointer() == owner && (name.empty() || i->name == name)) return true;
    return false;
}

void RoutineScheduler::RunInvokes() {
    double now = Time::timeAsDouble();
    std::size_t n = g_invokes.size();
    for (std::size_t i = 0; i < n && i < g_invokes.size(); ++i) {
        Invoke* inv = g_invokes[i].get();
        if (inv->cancelled || !inv->owner.alive() || inv->due > now) continue;
        if (inv->rate > 0)
            inv->due += inv->rate;
        else
            inv->cancelled = true;
        try {
            inv->fn();
        } catch (const std::exception& e) {
            Log::Exception(e, "Invoke " + inv->name + ":");
        }
    }
    std::erase_if(g_invokes,
                  [](const std::unique_ptr<Invoke>& i) { return i->cancelled || !i->owner.alive(); });
}

std::size_t RoutineScheduler::runCount() {
    return g_runs.size();
}

void RoutineScheduler::Reset() {
    std::vector<int> ids;
    for (auto& [id, r] : g_runs)
        ids.push_back(id);
    for (int id : ids)
        finish(id);
    g_runs.clear();
    g_invokes.clear();
    g_nextRun = 1;
}

Routine RunEnumerator(std::shared_ptr<IEnumerator> e) {
    co_await Yield(e);
}

Yield IEnumerator::Current() const {
    return Yield();
}

} // namespace engine
