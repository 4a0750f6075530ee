#pragma once
// Where a loadable resource is found: a prefix (root, folder or address) and a postfix.
#include <string>

namespace KWB {

class PathInfo {
public:
    PathInfo() = default;
    PathInfo(std::string prefix_, std::string postfix_) : prefix(std::move(prefix_)), postfix(std::move(postfix_)) {}

    std::string prefix;
    std::string postfix;
};

} // namespace KWB
