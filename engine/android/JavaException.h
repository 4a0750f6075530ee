#pragma once
// An error of the Java bridge (missing class, method or field, wrong value kind, a failing call),
// passed to the caller as in the platform's own bridge.
#include <stdexcept>
#include <string>

namespace engine::android {

class JavaException : public std::runtime_error {
public:
    explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::android
