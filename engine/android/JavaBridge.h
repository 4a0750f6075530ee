#pragma once
// The registry of Java-side classes by name. On desktop nothing is registered, so every lookup finds
// no class, as on a device without the plugin; `--platform android` registers the app's stand-ins and
// tests register recording fakes. Lookups are thread-safe.
#include "engine/android/JavaClass.h"

#include <memory>
#include <string>

namespace engine::android {

class JavaBridge {
public:
    /// The engine's player class; its static field "currentActivity" holds the running activity.
    static constexpr const char* kPlayerClass = "org.gorva.engine.GorvaPlayer";

    /// Registers (or replaces) a class under its name.
    static void RegisterClass(std::shared_ptr<JavaClass> cls);
    static void UnregisterClass(const std::string& name);
    /// The class, or null when none is registered (a normal answer, not an error).
    static std::shared_ptr<JavaClass> FindClass(const std::string& name);
    /// The class; throws JavaException ("java.lang.ClassNotFoundException: name") when missing.
    static std::shared_ptr<JavaClass> RequireClass(const std::string& name);
    /// Makes an object of a registered class; throws JavaException when the class is missing.
    template <class... A>
    static std::shared_ptr<JavaObject> NewObject(const std::string& className, A&&... args) {
        return RequireClass(className)->New(std::forward<A>(args)...);
    }
    /// Number of registered classes.
    static int classCount();
    /// Drops every registered class (registered with StaticReset).
    static void Reset();
};

} // namespace engine::android
