#pragma once
// Static state of every layer registers a reset here, so each test (and each engine start) begins clean.
#include <functional>

namespace engine {

class StaticReset {
public:
    /// Registers a reset function; returns true so it can initialise a static:
    /// `static const bool registered = StaticReset::Register([] { s_instance = nullptr; });`
    static bool Register(std::function<void()> reset);
    /// Runs every registered reset, in registration order.
    static void ResetAll();
};

} // namespace engine
