#pragma once
// The code prompt of the service window: a masked PIN field with "Enter" and "Cancel" on a canvas of its own.
// The code is checked against the stored salted digest (ServiceAccessCode); a wrong code does nothing.
#include "ads/service_window/HiddenInformation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "framework/ui/CanvasConstructor.h"

namespace engine {
class InputField;
}

namespace KWB {

class HiddenInformation::AccessWindow : public CanvasConstructor {
public:
    using SuccessCallback = engine::Delegate<void(std::string)>;

    /// `password` is the stored digest setting ("salt:" + hex SHA-256 of salt + code).
    AccessWindow(std::string password, SuccessCallback OnSuccses, std::string succsesArg,
                 bool destroyWindowOnSuccses);

    /// Checks the field's text.
    void CheckValidPassword();
    /// With a success handler and the right code: the window goes (when asked to) and OnSuccses runs.
    void CheckValidPassword(const std::string& content);
    /// Destroys the window's canvas.
    void DestroyWindow();
    /// "Cancel": restarts the interstitial delay and loads the way-back scene.
    void LoadFirstScene();
    void AddOnSuccses(SuccessCallback callback) { OnSuccses += std::move(callback); }
    void RemoveOnSuccses(const SuccessCallback& callback) { OnSuccses -= callback; }

    engine::Event<std::string> OnSuccses;
    engine::Ref<engine::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    std::string succsesArg;

private:
    engine::Ref<engine::GameObject> m_canvas;
};

} // namespace KWB
