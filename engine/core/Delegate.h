#pragma once
// Comparable delegates. Bound to (object, member function) a delegate equals another bound to the same pair;
// a lambda delegate has an identity of its own, kept by its copies. A delegate bound to an engine object
// holds its life token: once the object is destroyed, the delegate is dead and calling it does nothing.
#include "engine/core/Ref.h"

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
inline std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
template <class T> std::shared_ptr<LifeToken> TokenOf(T* target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return target ? target->lifeToken() : nullptr;
    else
        return nullptr;
}
} // namespace detail

template <class Sig> class Delegate;

template <class R, class... A> class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// Binds a member function of `target`; equal to any other delegate of the same target and member.
    template <class T, class TM> Delegate(T* target, R (TM::*method)(A...)) {
        static_assert(std::is_base_of_v<TM, T>);
        m_fn = [target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); };
        m_target = target;
        m_token = detail::TokenOf(target);
        m_bound = true;
        setMethodKey(method);
    }
    /// Binds a free function; equal to another delegate of the same function.
    Delegate(R (*fn)(A...)) {
        m_fn = fn;
        m_target = reinterpret_cast<const void*>(fn);
        m_id = 0;
    }
    /// A lambda or other callable: an identity of its own, shared by copies.
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, A...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_pointer_v<std::decay_t<F>>>>
    Delegate(F f) : m_fn(std::move(f)), m_id(detail::NextDelegateId()) {}
    /// A callable whose life follows `owner` (dead once the owner is destroyed); identity of its own.
    template <class F> static Delegate Owned(const Object* owner, F f) {
        Delegate d(std::move(f));
        d.m_token = owner ? OwnerToken(owner) : nullptr;
        return d;
    }

    /// Calls the target; a dead target is not called (answers R{}).
    R operator()(A... a) const {
        if (!callable()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return m_fn(std::forward<A>(a)...);
    }
    bool callable() const { return m_fn && targetAlive(); }
    /// False when bound to an engine object that has been destroyed.
    bool targetAlive() const { return !m_token || m_token->alive; }
    explicit operator bool() const { return static_cast<bool>(m_fn); }
    /// The bound object (null for lambdas and free functions).
    const void* target() const { return m_bound ? m_target : nullptr; }

    bool operator==(const Delegate& o) const {
        if (!m_fn || !o.m_fn) return !m_fn && !o.m_fn;
        if (m_bound != o.m_bound) return false;
        if (m_bound)
            return m_target == o.m_target && m_methodType == o.m_methodType && m_methodKey == o.m_methodKey;
        if (m_id == 0 && o.m_id == 0) return m_target == o.m_target;
        return m_id == o.m_id;
    }

private:
    static std::shared_ptr<LifeToken> OwnerToken(const Object* owner);

    template <class M> void setMethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(m_methodKey));
        m_methodKey.fill(0);
        std::memcpy(m_methodKey.data(), &method, sizeof(M));
        m_methodType = &typeid(M);
    }

    std::function<R(A...)> m_fn;
    const void* m_target = nullptr;
    std::shared_ptr<LifeToken> m_token;
    std::array<char, 16> m_methodKey{};
    const std::type_info* m_methodType = nullptr;
    std::uint64_t m_id = 0;
    bool m_bound = false;
};

} // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class R, class... A> std::shared_ptr<LifeToken> Delegate<R(A...)>::OwnerToken(const Object* owner) {
    return owner->lifeToken();
}
} // namespace engine
