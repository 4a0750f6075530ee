#pragma once
// An overlay on the stack of ordered views: told whether it may be visible now.
namespace engine {
class Object;
}

namespace KWB {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
    /// Whether `other` stands for the same view (the stack finds and removes views by this).
    virtual bool Equals(const IOrderedView& other) const { return this == &other; }
    /// The engine object whose destruction ends the view (null: the caller removes it itself).
    virtual const engine::Object* lifeOwner() const;
};

} // namespace KWB
