/*
 * Builds argument errors as standard exceptions, so a handler for std::invalid_argument or
 * std::exception catches them as well.
 */
#pragma once
// Argument errors of the framework's primitives; the message names the argument.
#include <stdexcept>
#include <string>

namespace KWB {

class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, const std::string& paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), m_param(paramName) {}
    const std::string& ParamName() const { return m_param; }

private:
    std::string m_param;
};

class ArgumentNullException : public ArgumentException {
public:
    // For "key" the message reads: Value cannot be null. (Parameter 'key')
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null.", paramName) {}
    // The name comes first here but second in the base class; both are strings, so swapped
    // arguments compile.
    ArgumentNullException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
};

} // namespace KWB
