#pragma once
// Told when the fade cover starts to darken the screen and when the screen has become fully visible again.

namespace KWB {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

} // namespace KWB
