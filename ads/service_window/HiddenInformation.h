#pragma once
// The hidden tap target of the service window. Six taps within 8 seconds of game time (pointer clicks or
// presses on the object's collider) replace the current scene by the bare scene "HiddenInfo", where the
// access window asks for the service code (skipped in development runs) and then the service window opens.
// The window objects of a visit live until the next visit.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <string>

namespace KWB {

class HiddenInformation : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    class AccessWindow;
    class HiddenWindow;
    class TestHelper;
    class PointerClickHandler;

    static constexpr const char* sceneName = "HiddenInfo";
    /// The window opens on the tap that makes the count exceed this.
    static constexpr int required_clicks = 5;

    /// Taps are counted.
    bool active = true;
    /// Taps since the first of the current series.
    int clicksInRow = 0;

    /// The timed call that ends a series.
    void ClearCountClicks() { clicksInRow = 0; }
    /// Opens the hidden scene and asks for the code.
    static void ShowAccessWindow();
    /// Makes the service window.
    static void ShowWindow(std::string backToSceneName);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnMouseDown() override { Tap(); }
    /// One tap of a series.
    void Tap();

    /// The access window and the service window of the last visit, or null.
    static std::shared_ptr<AccessWindow> accessWindow();
    static std::shared_ptr<HiddenWindow> window();
};

} // namespace KWB
