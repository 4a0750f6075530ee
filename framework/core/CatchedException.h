#pragma once
// A caught error reported with the place that caught it: "prefix Type - message", with a trimmed stack trace
// ending in "^^^".
#include <exception>
#include <string>
#include <string_view>

namespace KWB {

class CatchedException : public std::exception {
public:
    CatchedException(std::string_view prefix, const std::exception& e);
    /// For errors that are not std::exception.
    CatchedException(std::string_view prefix, std::string_view typeName, std::string_view message);

    const char* what() const noexcept override { return m_message.c_str(); }
    /// The caught error's trace (none is kept for native errors), then a line break and "^^^".
    const std::string& stackTrace() const { return m_stack; }
    /// The type name of the wrapped error.
    const std::string& innerType() const { return m_innerType; }

private:
    std::string m_message;
    std::string m_stack;
    std::string m_innerType;
};

} // namespace KWB
