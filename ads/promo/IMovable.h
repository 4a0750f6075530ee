#pragma once
// A part of the promotion strip that follows the strip's speed.

namespace PromoPlugin {

class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void SetSpeed(float speed) = 0;
};

} // namespace PromoPlugin
