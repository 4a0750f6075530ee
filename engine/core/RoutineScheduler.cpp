#include "engine/core/detail/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/detail/TimerWheel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct Frame {
    Routine::Handle h;                 // a coroutine frame (owned), or
    IEnumerator* e = nullptr;          // an enumerator step object
    std::shared_ptr<IEnumerator> keep; // keeps a shared enumerator alive
    std::shared_ptr<Routine> owner;    // keeps a nested routine's frame owned
};

/// A run's frames: the first kept inline (most runs never nest), nested ones above it.
class FrameStack {
public:
    bool empty() const { return m_size == 0; }
    Frame& back() { return m_size > 1 ? m_above.back() : m_root; }
    /// The top routine frame's memory, to fetch ahead of a resume (null for none).
    const void* topAddress() const {
        const Frame& f = m_size > 1 ? m_above.back() : m_root;
        return f.h ? f.h.address() : nullptr;
    }
    void push_back(Frame f) {
        if (m_size++ == 0)
            m_root = std::move(f);
        else
            m_above.push_back(std::move(f));
    }
    void pop_back() {
        if (--m_size == 0)
            m_root = Frame();
        else
            m_above.pop_back();
    }

private:
    std::size_t m_size = 0;
    Frame m_root;
    std::vector<Frame> m_above;
};

// Where a run waits. Timed waits sit in a wheel per clock, the others in a list each.
enum List : std::uint8_t { kNone, kNextFrame, kFixed, kEndOfFrame, kPolled, kTimer, kRealtime, kLists };

// What a resume reads (serial, list, flags, owner, the top frame's handle) sits in the run's first cache
// line; the rest is read when starting, stopping or waiting on a polled wait.
struct alignas(64) Run {
    std::uint32_t serial = 0; // 0: a free slot
    std::uint32_t slot = 0;
    std::uint32_t ticket = 0; // the current timed wait's
    int waitFrame = 0;        // the frame in which the current wait began
    List list = kNone;
    bool stopped = false;
    bool running = false;
    Ref<Behaviour> owner;
    FrameStack stack;
    std::unique_ptr<Yield> wait; // a polled wait
    const Behaviour* ownerKey = nullptr;
    Run* prevOwned = nullptr;
    Run* nextOwned = nullptr;
    std::string name;
};
struct Entry {
    Run* run;
    std::uint32_t serial;
    int frame; // the frame in which the run began to wait
    bool valid() const { return run->serial == serial; }
};

struct OwnerRuns {
    Run* head = nullptr;
    Run* tail = nullptr;
};

/// Runs in blocks of 256: stable addresses, and a slot's run is found through a short list of blocks that
/// stays in cache (a deque of runs this size keeps a block per two runs).
class RunPool {
public:
    std::size_t size() const { return m_size; }
    Run& operator[](std::size_t i) { return m_blocks[i >> kShift][i & kMask]; }
    Run& emplace_back() {
        if ((m_size >> kShift) == m_blocks.size()) m_blocks.push_back(std::make_unique<Run[]>(kBlock));
        return (*this)[m_size++];
    }
    void clear() {
        m_blocks.clear();
        m_size = 0;
    }

private:
    static constexpr std::size_t kShift = 8, kBlock = std::size_t(1) << kShift, kMask = kBlock - 1;
    std::vector<std::unique_ptr<Run[]>> m_blocks;
    std::size_t m_size = 0;
};

RunPool g_pool; // slots are reused through g_free
std::vector<Run*> g_free;
std::uint32_t g_serial = 0; // never reset, so an old handle never names a new run
std::uint32_t g_ticket = 0;
std::unordered_map<const Behaviour*, OwnerRuns> g_owners;

std::array<std::vector<Entry>, kLists> g_lists;     // kNextFrame .. kPolled
std::array<TimerWheel, 2> g_timers;                 // game time, real time
std::array<std::size_t, kLists> g_stale{};          // entries of stopped runs still stored
std::array<std::vector<Entry>, kLists> g_listSpare; // each list's second buffer
std::vector<Entry> g_due;                           // the timed waits a pass resumes

struct Invoke {
    Ref<Behaviour> owner;
    std::string name;
    std::function<void()> fn;
    double due;
    double rate;
    bool cancelled = false;
};
std::vector<std::unique_ptr<Invoke>> g_invokes;

TimerWheel& timers(List k) {
    return g_timers[k == kTimer ? 0 : 1];
}

std::uint64_t handleOf(const Run& r) {
    return (static_cast<std::uint64_t>(r.serial) << 32) | r.slot;
}

Run* find(std::uint64_t id) {
    auto serial = static_cast<std::uint32_t>(id >> 32);
    auto slot = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (serial == 0 || slot >= g_pool.size()) return nullptr;
    Run& r = g_pool[slot];
    return r.serial == serial ? &r : nullptr;
}

/// A pass's private copy of a list; the list keeps collecting waits for the next pass meanwhile. Each list
/// swaps with a spare buffer of its own, so a long list keeps its capacity from frame to frame.
class Taken {
public:
    explicit Taken(List k) : m_k(k) {
        m_v.swap(g_listSpare[k]);
        m_v.swap(g_lists[k]);
    }
    ~Taken() {
        m_v.clear();
        g_listSpare[m_k].swap(m_v);
    }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;
    std::vector<Entry>& entries() { return m_v; }

private:
    List m_k;
    std::vector<Entry> m_v;
};

void compact(List k) {
    if (k == kTimer || k == kRealtime) {
        timers(k).filter([](const TimerEntry& t) { return g_pool[t.slot].ticket == t.ticket; });
    } else {
        std::erase_if(g_lists[k], [](const Entry& e) { return !e.valid(); });
    }
    g_stale[k] = 0;
}

void forgetWait(Run& r) {
    if (r.list == kNone) return;
    List k = r.list;
    r.list = kNone;
    r.ticket = 0;
    std::size_t size = (k == kTimer || k == kRealtime) ? timers(k).size() : g_lists[k].size();
    if (++g_stale[k] > 64 && g_stale[k] * 2 > size) compact(k);
}

void unlinkOwner(Run& r) {
    auto it = g_owners.find(r.ownerKey);
    if (it == g_owners.end()) return;
    OwnerRuns& o = it->second;
    (r.prevOwned ? r.prevOwned->nextOwned : o.head) = r.nextOwned;
    (r.nextOwned ? r.nextOwned->prevOwned : o.tail) = r.prevOwned;
    r.prevOwned = r.nextOwned = nullptr;
    if (!o.head) g_owners.erase(it);
}

void destroyFrames(FrameStack& stack) {
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.h && !f.owner) f.h.destroy();
        stack.pop_back();
    }
}

/// Ends a run: its slot is free before its frames are destroyed, so destructors that stop or start
/// routines see a consistent scheduler.
void finish(Run& r) {
    if (r.serial == 0) return;
    forgetWait(r);
    unlinkOwner(r);
    r.serial = 0;
    r.ticket = 0;
    --RoutineScheduler::live;
    FrameStack stack = std::move(r.stack);
    r.stack = FrameStack();
    std::unique_ptr<Yield> wait = std::move(r.wait);
    r.owner.reset();
    r.ownerKey = nullptr;
    r.name.clear();
    r.stopped = r.running = false;
    g_free.push_back(&r);
    destroyFrames(stack);
}

void logRoutineError(Run& r, const std::exception& e) {
    std::string where = r.owner.alive() ? r.owner->gameObject()->path() : std::string("?");
    Log::Exception(e, "Routine" + (r.name.empty() ? std::string() : " " + r.name) + " on " + where + ":");
}

Entry entryOf(Run& r, int frame) {
    return {&r, r.serial, frame};
}

void enqueue(Run& r, List k) {
    r.list = k;
    g_lists[k].push_back(entryOf(r, Time::frameCount()));
}

void enqueueTimed(Run& r, List k, double due) {
    r.list = k;
    r.waitFrame = Time::frameCount();
    if (++g_ticket == 0) ++g_ticket;
    r.ticket = g_ticket;
    timers(k).push({due, r.ticket, r.slot});
}

/// Queues the run on a plain wait (a frame, a step, seconds).
void acceptPlain(Run& r, Yield::Kind kind, double seconds) {
    switch (kind) {
    case Yield::Kind::EndOfFrame:
        enqueue(r, kEndOfFrame);
        break;
    case Yield::Kind::FixedUpdate:
        enqueue(r, kFixed);
        break;
    case Yield::Kind::Seconds:
        enqueueTimed(r, kTimer, Time::timeAsDouble() + seconds);
        break;
    case Yield::Kind::SecondsRealtime:
        enqueueTimed(r, kRealtime, Time::realtimeAsDouble() + seconds);
        break;
    default:
        enqueue(r, kNextFrame);
        break;
    }
}

/// Pushes a nested wait or queues the run where it waits; answers true when the run must resume at once.
bool accept(Run& r, Yield& y) {
    switch (y.kind) {
    case Yield::Kind::Nested: {
        Frame f;
        f.owner = std::move(y.nested);
        f.h = f.owner->handle();
        if (f.h) r.stack.push_back(std::move(f));
        return true;
    }
    case Yield::Kind::Enumerator: {
        if (!y.enumerator) return true;
        Frame f;
        f.e = y.enumerator;
        f.keep = std::move(y.keep);
        r.stack.push_back(std::move(f));
        return true;
    }
    case Yield::Kind::NextFrame:
        enqueue(r, kNextFrame);
        return false;
    case Yield::Kind::EndOfFrame:
        enqueue(r, kEndOfFrame);
        return false;
    case Yield::Kind::FixedUpdate:
        enqueue(r, kFixed);
        return false;
    case Yield::Kind::Seconds:
        enqueueTimed(r, kTimer, Time::timeAsDouble() + y.seconds);
        return false;
    case Yield::Kind::SecondsRealtime:
        enqueueTimed(r, kRealtime, Time::realtimeAsDouble() + y.seconds);
        return false;
    case Yield::Kind::Until:
        if (!y.pred || y.pred()) return true;
        break;
    case Yield::Kind::While:
        if (!y.pred || !y.pred()) return true;
        break;
    case Yield::Kind::Run:
        if (!RoutineScheduler::IsRunning(y.run)) return true;
        break;
    }
    r.wait = std::make_unique<Yield>(std::move(y));
    enqueue(r, kPolled);
    return false;
}

enum class Step { Ended, FrameDone, Yielded };

/// Resumes the run's top frame once; `out` is the wait it yielded (an enumerator's is kept in `scratch`), or
/// null for a plain wait, which the routine's promise holds.
Step step(Run& r, std::optional<Yield>& scratch, Yield*& out) {
    Frame& top = r.stack.back();
    if (top.h) {
        Routine::Handle h = top.h;
        h.resume();
        if (r.stopped) return Step::Ended;
        if (!h.done()) {
            out = h.promise().pending;
            return Step::Yielded;
        }
        if (auto err = h.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                logRoutineError(r, e);
            } catch (...) {
                Log::Error("Routine threw a non-standard exception");
            }
            return Step::Ended;
        }
        Frame done = std::move(r.stack.back());
        r.stack.pop_back();
        if (done.h && !done.owner) done.h.destroy();
        return Step::FrameDone;
    }
    bool more = false;
    try {
        more = top.e->MoveNext();
    } catch (const std::exception& e) {
        logRoutineError(r, e);
        return Step::Ended;
    }
    if (r.stopped) return Step::Ended;
    if (!more) {
        r.stack.pop_back();
        return Step::FrameDone;
    }
    scratch = r.stack.back().e->Current();
    out = &*scratch;
    return Step::Yielded;
}

/// Runs the run's frames until one waits or the run ends; a run that ended is finished.
void advance(Run& r) {
    r.running = true;
    bool waiting = false;
    std::optional<Yield> scratch;
    Yield* y = nullptr;
    while (!r.stopped && !r.stack.empty()) {
        Step s = step(r, scratch, y);
        if (s == Step::Ended) break;
        if (s == Step::FrameDone) continue;
        if (!y) {
            const auto& pr = r.stack.back().h.promise();
            acceptPlain(r, pr.plainKind, pr.plainSeconds);
            waiting = true;
            break;
        }
        if (!accept(r, *y)) {
            waiting = true;
            break;
        }
    }
    r.running = false;
    if (!waiting || r.stopped) finish(r);
}

/// Resumes one queued entry, unless its run was stopped since or its host is gone.
void resume(const Entry& e) {
    if (!e.valid()) return;
    Run& r = *e.run;
    r.list = kNone;
    if (r.stopped || !r.owner.alive()) {
        finish(r);
        return;
    }
    advance(r);
}

/// Resumes the entries in order, but those that began waiting in `skipFrame`. Runs and then their routine
/// frames are fetched a few entries ahead, so a long list does not wait on memory at every resume.
void resumeAll(const std::vector<Entry>& entries, int skipFrame) {
    constexpr std::size_t kRunAhead = 8, kFrameAhead = 4;
    std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kRunAhead < n) __builtin_prefetch(entries[i + kRunAhead].run);
        if (i + kFrameAhead < n) {
            const Run& ahead = *entries[i + kFrameAhead].run;
            if (const void* f = ahead.stack.topAddress()) {
                __builtin_prefetch(f);
                __builtin_prefetch(static_cast<const char*>(f) + 64);
            }
        }
        if (entries[i].frame != skipFrame) resume(entries[i]);
    }
}

void runList(List k) {
    if (g_lists[k].empty()) return;
    Taken cur(k);
    g_stale[k] = 0;
    resumeAll(cur.entries(), -1);
}

/// Takes the timed waits due by `now`; those that began in this frame stay for the next one.
void takeDue(List k, double now, std::vector<Entry>& out) {
    static std::vector<TimerEntry> due;
    TimerWheel& w = timers(k);
    int frame = Time::frameCount();
    w.takeDue(now, due);
    // The due runs lie anywhere in the pool: ask for all of them before reading the first.
    for (const TimerEntry& t : due)
        __builtin_prefetch(&g_pool[t.slot]);
    for (const TimerEntry& t : due) {
        Run& r = g_pool[t.slot];
        if (r.ticket != t.ticket) {
            if (g_stale[k] > 0) --g_stale[k];
            continue;
        }
        if (r.waitFrame == frame) {
            w.push(t);
            continue;
        }
        r.list = kNone;
        r.ticket = 0;
        out.push_back(entryOf(r, frame));
    }
    due.clear();
}

bool ready(Run& r) {
    if (!r.wait) return true;
    const Yield& w = *r.wait;
    switch (w.kind) {
    case Yield::Kind::Until:
        return w.pred && w.pred();
    case Yield::Kind::While:
        return !w.pred || !w.pred();
    case Yield::Kind::Run:
        return !RoutineScheduler::IsRunning(w.run);
    default:
        return true;
    }
}

} // namespace

bool Coroutine::running() const {
    return RoutineScheduler::IsRunning(m_id);
}

std::uint64_t RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
    if (!routine) return 0;
    Run* r = nullptr;
    if (!g_free.empty()) {
        r = g_free.back();
        g_free.pop_back();
    } else {
        r = &g_pool.emplace_back();
        r->slot = static_cast<std::uint32_t>(g_pool.size() - 1);
    }
    if (++g_serial == 0) ++g_serial;
    r->serial = g_serial;
    ++RoutineScheduler::live;
    r->owner = Ref<Behaviour>(owner);
    r->ownerKey = owner;
    r->name = std::move(name);
    OwnerRuns& o = g_owners[owner];
    r->prevOwned = o.tail;
    (o.tail ? o.tail->nextOwned : o.head) = r;
    o.tail = r;
    Frame f;
    f.h = routine.release();
    r->stack.push_back(std::move(f));
    std::uint64_t id = handleOf(*r);
    advance(*r);
    return id;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    Run* r = find(id);
    if (!r) return;
    r->stopped = true;
    if (!r->running) finish(*r);
}

void RoutineScheduler::StopByName(Behaviour* owner, std::string_view name) {
    auto it = g_owners.find(owner);
    if (it == g_owners.end()) return;
    std::vector<std::uint64_t> ids;
    for (Run* r = it->second.head; r; r = r->nextOwned)
        if (r->name == name) ids.push_back(handleOf(*r));
    for (auto id : ids)
        Stop(id);
}

void RoutineScheduler::StopAllFor(Behaviour* owner) {
    auto it = g_owners.find(owner);
    if (it == g_owners.end()) return;
    std::vector<std::uint64_t> ids;
    for (Run* r = it->second.head; r; r = r->nextOwned)
        ids.push_back(handleOf(*r));
    for (auto id : ids)
        Stop(id);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) {
    Run* r = find(id);
    return r && !r->stopped;
}

void RoutineScheduler::runFramePass() {
    int frame = Time::frameCount();
    {
        // Timed waits in order of their due times, game time first.
        std::vector<Entry> due;
        due.swap(g_due);
        takeDue(kTimer, Time::timeAsDouble(), due);
        takeDue(kRealtime, Time::realtimeAsDouble(), due);
        // Likewise their routine frames (the first ones; resumeAll fetches ahead through the rest).
        for (std::size_t i = 0; i < due.size() && i < 64; ++i)
            if (const void* f = due[i].run->stack.topAddress()) {
                __builtin_prefetch(f);
                __builtin_prefetch(static_cast<const char*>(f) + 64);
            }
        resumeAll(due, -1);
        due.clear();
        g_due.swap(due);
    }
    {
        // Next-frame waits that began in this frame (before this pass) wait for the next one.
        Taken cur(kNextFrame);
        g_stale[kNextFrame] = 0;
        auto& entries = cur.entries();
        for (const Entry& e : entries)
            if (e.frame == frame && e.valid()) g_lists[kNextFrame].push_back(e);
        resumeAll(entries, frame);
    }
    {
        Taken cur(kPolled);
        g_stale[kPolled] = 0;
        for (const Entry& e : cur.entries()) {
            if (!e.valid()) continue;
            Run& r = *e.run;
            if (r.stopped || !r.owner.alive()) {
                finish(r);
                continue;
            }
            bool isReady = false;
            try {
                isReady = ready(r);
            } catch (const std::exception& ex) {
                logRoutineError(r, ex);
                finish(r);
                continue;
            }
            if (!isReady) {
                g_lists[kPolled].push_back(e);
                continue;
            }
            r.wait.reset();
            resume(e);
        }
    }
}

void RoutineScheduler::runFixedPass() {
    runList(kFixed);
}

void RoutineScheduler::runEndOfFramePass() {
    runList(kEndOfFrame);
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
    invokesQueued = true;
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

void RoutineScheduler::runInvokes() {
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
    invokesQueued = !g_invokes.empty();
}

void RoutineScheduler::Reset() {
    // Destroying frames may start or stop routines: go on until none is left.
    while (live > 0)
        for (std::size_t i = 0; i < g_pool.size(); ++i)
            finish(g_pool[i]);
    g_pool.clear();
    g_free.clear();
    g_owners.clear();
    for (auto& l : g_lists)
        l.clear();
    for (auto& l : g_listSpare)
        l = {};
    g_due = {};
    for (auto& h : g_timers)
        h.clear();
    g_stale = {};
    g_invokes.clear();
    invokesQueued = false;
}

Routine RunEnumerator(std::shared_ptr<IEnumerator> e) {
    co_await Yield(e);
}

Yield IEnumerator::Current() const {
    return Yield();
}

} // namespace engine
