#pragma once
// Routines are C++20 coroutines hosted by a Behaviour (StartCoroutine). Inside one, `co_await` a wait:
//   co_await NextFrame{};                 // also co_await nullptr
//   co_await WaitForSeconds(1.5f);        // game time: stands still at time scale 0
//   co_await WaitForSecondsRealtime(1);   // real time
//   co_await WaitForEndOfFrame{};         // after this frame's rendering
//   co_await WaitForFixedUpdate{};        // after the next physics step
//   co_await WaitUntil([&]{ return ready; });  co_await WaitWhile(...);
//   co_await OtherRoutine();              // nested, runs to its end (its first step at once)
//   co_await instruction;                 // an IEnumerator / CustomYieldInstruction / AsyncOperation
//   co_await coroutineHandle;             // another started routine, until it ends
//   co_await tween;  co_await request;    // a tween's end, a web request's completion (see AsYield)
// Other modules make their types awaitable with a function `Yield AsYield(const T&)` beside the type (found
// by argument-dependent lookup); it answers one of the waits above, usually a polled WaitWhile.
// A routine that throws is logged and ends alone. Routines end when their object is deactivated or their
// component destroyed, not when the component is only disabled.
#include "engine/core/IEnumerator.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;

/// Waits until the routine pass of the next frame.
struct NextFrame {};
/// Waits until the end of this frame, after rendering.
struct WaitForEndOfFrame {};
/// Waits until after the next physics step.
struct WaitForFixedUpdate {};
/// Waits `seconds` of game time (stands still at time scale 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
/// Waits `seconds` of unscaled time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
/// Waits until `pred` answers true (asked once a frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
};
/// Waits while `pred` answers true (asked once a frame).
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
};

/// Handle of a started routine (StartCoroutine); used to stop it or to wait for its end. A handle stays
/// valid after its routine ended: it then names no routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : m_id(id) {}
    /// The routine's handle number (0: none).
    std::uint64_t id() const { return m_id; }
    /// Whether it names a started routine.
    explicit operator bool() const { return m_id != 0; }
    bool operator==(const Coroutine&) const = default;
    /// Whether the routine is still running (neither ended nor stopped).
    bool running() const;

private:
    std::uint64_t m_id = 0;
};

/// What a routine waits for: the value of a `co_await` and of IEnumerator::Current.
class Yield {
public:
    enum class Kind {
        NextFrame,
        Seconds,
        SecondsRealtime,
        EndOfFrame,
        FixedUpdate,
        Until,
        While,
        Enumerator,
        Run,
        Nested
    };

    Yield() = default;
    Yield(std::nullptr_t) {}
    Yield(NextFrame) {}
    Yield(WaitForSeconds w) : kind(Kind::Seconds), seconds(w.seconds) {}
    Yield(WaitForSecondsRealtime w) : kind(Kind::SecondsRealtime), seconds(w.seconds) {}
    Yield(WaitForEndOfFrame) : kind(Kind::EndOfFrame) {}
    Yield(WaitForFixedUpdate) : kind(Kind::FixedUpdate) {}
    Yield(WaitUntil w) : kind(Kind::Until), pred(std::move(w.pred)) {}
    Yield(WaitWhile w) : kind(Kind::While), pred(std::move(w.pred)) {}
    /// Runs the enumerator nested; it must outlive the wait.
    Yield(IEnumerator& e) : kind(Kind::Enumerator), enumerator(&e) {}
    Yield(std::shared_ptr<IEnumerator> e) : kind(Kind::Enumerator), enumerator(e.get()), keep(std::move(e)) {}
    template <class E, class = std::enable_if_t<std::is_base_of_v<IEnumerator, E>>>
    Yield(std::shared_ptr<E> e) : Yield(std::shared_ptr<IEnumerator>(std::move(e))) {}
    Yield(Coroutine c) : kind(Kind::Run), run(c.id()) {}
    Yield(Routine&& r);

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> pred;
    IEnumerator* enumerator = nullptr;
    std::shared_ptr<IEnumerator> keep;
    std::uint64_t run = 0;
    std::shared_ptr<Routine> nested;
};

class Routine {
public:
    struct promise_type {
        // The awaited wait: a plain one (a frame, a step, seconds) is kept as its kind and seconds alone, so
        // a routine's frame stays small; others are kept in the suspended frame's awaiter (`pending`).
        Yield* pending = nullptr;
        Yield::Kind plainKind = Yield::Kind::NextFrame;
        double plainSeconds = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            promise_type* p;
            Yield y;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { p->pending = &y; }
            void await_resume() const noexcept {}
        };
        struct PlainAwaiter {
            promise_type* p;
            Yield::Kind kind;
            double seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept {
                p->pending = nullptr;
                p->plainKind = kind;
                p->plainSeconds = seconds;
            }
            void await_resume() const noexcept {}
        };
        PlainAwaiter await_transform(NextFrame) { return {this, Yield::Kind::NextFrame, 0}; }
        PlainAwaiter await_transform(std::nullptr_t) { return {this, Yield::Kind::NextFrame, 0}; }
        PlainAwaiter await_transform(WaitForEndOfFrame) { return {this, Yield::Kind::EndOfFrame, 0}; }
        PlainAwaiter await_transform(WaitForFixedUpdate) { return {this, Yield::Kind::FixedUpdate, 0}; }
        PlainAwaiter await_transform(WaitForSeconds w) { return {this, Yield::Kind::Seconds, w.seconds}; }
        PlainAwaiter await_transform(WaitForSecondsRealtime w) {
            return {this, Yield::Kind::SecondsRealtime, w.seconds};
        }
        template <class T> Awaiter await_transform(T&& v) {
            if constexpr (std::is_constructible_v<Yield, T&&>)
                return Awaiter{this, Yield(std::forward<T>(v))};
            else
                return Awaiter{this, AsYield(std::as_const(v))};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_h(h) {}
    Routine(Routine&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    /// Whether it owns a routine frame.
    explicit operator bool() const { return static_cast<bool>(m_h); }
    /// The frame, still owned.
    Handle handle() const { return m_h; }
    /// Gives up ownership of the frame (the caller destroys it).
    Handle release() { return std::exchange(m_h, {}); }

private:
    void destroy() {
        if (m_h) m_h.destroy();
        m_h = {};
    }
    Handle m_h;
};

inline Yield::Yield(Routine&& r) : kind(Kind::Nested), nested(std::make_shared<Routine>(std::move(r))) {}

/// Wraps an enumerator as a routine (for hosts that start IEnumerator objects).
Routine RunEnumerator(std::shared_ptr<IEnumerator> e);

} // namespace engine
