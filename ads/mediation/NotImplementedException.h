#pragma once
#include <stdexcept>
#include <string>

namespace KWB::ADS {

/// An operation this object does not offer.
class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

/// A value this code cannot handle; the message names it.
class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

} // namespace KWB::ADS
