/*
 * Holds one process-wide map from class name to class, guarded by s_mutex. RequireClass builds on
 * FindClass and turns a missing class into an exception. Lookups hand out shared pointers, so a
 * class already found stays alive after it is unregistered or the registry is reset.
 */
#include "engine/android/JavaBridge.h"

#include "engine/core/StaticReset.h"

#include <map>
#include <mutex>

namespace engine::android {

namespace {
std::mutex s_mutex;
std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> s_classes;
const bool s_reset = StaticReset::Register([] { JavaBridge::Reset(); });
} // namespace

void JavaBridge::RegisterClass(std::shared_ptr<JavaClass> cls) {
    (void)s_reset;
    if (!cls) return;
    std::lock_guard lock(s_mutex);
    // std::move is only a cast here; cls is emptied by the assignment itself, after name() has
    // supplied the key.
    s_classes[cls->name()] = std::move(cls);
}

void JavaBridge::UnregisterClass(const std::string& name) {
    std::lock_guard lock(s_mutex);
    s_classes.erase(name);
}

std::shared_ptr<JavaClass> JavaBridge::FindClass(const std::string& name) {
    std::lock_guard lock(s_mutex);
    auto it = s_classes.find(name);
    return it == s_classes.end() ? nullptr : it->second;
}

std::shared_ptr<JavaClass> JavaBridge::RequireClass(const std::string& name) {
    auto cls = FindClass(name);
    if (!cls) throw JavaException("java.lang.ClassNotFoundException: " + name);
    return cls;
}

int JavaBridge::classCount() {
    std::lock_guard lock(s_mutex);
    return static_cast<int>(s_classes.size());
}

void JavaBridge::Reset() {
    std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> old;
    {
        std::lock_guard lock(s_mutex);
        // Leaves the registry empty at once, so lookups from other threads already miss while the
        // old classes are being destroyed.
        old.swap(s_classes);
    }
    // Classes are released outside the lock: a stand-in may join its threads on release.
}

} // namespace engine::android
