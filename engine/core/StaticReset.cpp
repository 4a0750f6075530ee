/*
 * Collects reset functions and runs them on request.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
    // Created on first call, so registration works in whatever order translation units initialise.
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

bool StaticReset::Register(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void StaticReset::ResetAll() {
    auto copy = resets();
    for (auto& r : copy)
        r();
}

} // namespace engine
