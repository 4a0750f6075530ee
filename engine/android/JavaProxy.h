#pragma once
// The program's implementation of a Java interface. The Java side calls Invoke, usually on a thread of
// its own: an implementation must only hand work to the main thread (a locked queue) there.
#include "engine/android/JavaException.h"
#include "engine/android/Value.h"

#include <string>
#include <vector>

namespace engine::android {

class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
public:
    explicit JavaProxy(std::string interfaceName) : m_interfaceName(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    /// The Java interface the proxy implements.
    const std::string& interfaceName() const { return m_interfaceName; }

    /// Called by the Java side, on any thread. The default throws JavaException (no such proxy method).
    /// @warning Do not touch engine objects here; post to the main thread.
    virtual Value Invoke(const std::string& method, const std::vector<Value>& args);

    /// Typed form for stand-ins and tests: `proxy->InvokeWith("onShowFailed", "no fill")`.
    template <class... A> Value InvokeWith(const std::string& method, A&&... args) {
        return Invoke(method, std::vector<Value>{Value(std::forward<A>(args))...});
    }

private:
    std::string m_interfaceName;
};

} // namespace engine::android
