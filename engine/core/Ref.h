#pragma once
// Weak handles to engine objects.
// alive(): the object still exists (false once it has been destroyed).
// isSet(): the handle was set to an object at some time (stays true after destruction).
#include <memory>
#include <type_traits>

namespace engine {

/// Shared between an object and its handles; `alive` turns false when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : m_ptr(p), m_token(p ? p->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : m_ptr(o.rawPointer()), m_token(o.token()) {}

    /// The object, or null when unset or destroyed.
    T* get() const { return alive() ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }
    bool alive() const { return m_token && m_token->alive; }
    bool isSet() const { return m_token != nullptr; }
    void reset() {
        m_ptr = nullptr;
        m_token.reset();
    }

    /// The pointer as set, even after destruction (for identity only; never dereference).
    T* rawPointer() const { return m_ptr; }
    const std::shared_ptr<LifeToken>& token() const { return m_token; }

    template <class U> bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(m_ptr) == static_cast<const void*>(o.rawPointer());
    }
    bool operator==(const T* p) const { return m_ptr == p; }
    bool operator==(std::nullptr_t) const { return !alive(); }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_token;
};

/// Dynamic cast of a handle; an empty handle when the object is not a U.
template <class U, class T> Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

} // namespace engine
