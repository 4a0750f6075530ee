#pragma once
// An element that leads outside the application and takes part in the ordered views.
namespace KWB {

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool param) = 0;
};

} // namespace KWB
