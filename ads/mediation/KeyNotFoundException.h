#pragma once
#include <stdexcept>
#include <string>

namespace KWB::ADS {

/// A required key or value is missing; the message names it.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& key) : std::out_of_range(key) {}
};

} // namespace KWB::ADS
