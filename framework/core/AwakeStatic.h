#pragma once
// The start-up switch: every start-up hook begins with AwakeStatic::Done, which throws the skip signal when
// the project's settings switch the hooks off.
#include <exception>
#include <typeinfo>

namespace KWB {

class AwakeStatic {
public:
    /// The skip signal of a start-up hook; its message is always "by KWB Settings.".
    class SkipAwakeStatic : public std::exception {
    public:
        const char* what() const noexcept override { return "by KWB Settings."; }
    };

    /// The switch: true until the settings asset is first read, then the asset's static_awake_initialization.
    static bool enabled;

    /// Returns when the switch is on; otherwise throws SkipAwakeStatic. `target` names the hook's class only.
    static void Done(const std::type_info& target);
};

} // namespace KWB
