#pragma once
// The test overlay of the service window, kept on the service container across scenes: a draggable main
// button, a status block (scene, interstitial delay, banner time, clock, frames per second), a time-scale
// slider from 0 to 3 in steps of 0.5 and the list of error lines logged since it was added.
#include "ads/service_window/HiddenInformation.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/LogMessageEvent.h"
#include "engine/ui/GUIStyle.h"

#include <optional>
#include <string>

namespace engine {
class EventSystem;
}

namespace KWB {

class HiddenInformation::TestHelper : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnGUI() override;

    /// Records errors, assertions and exceptions: the message and at most three lines of the stack.
    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    /// The status block's text from the current counters.
    std::string BuildSystemInfo() const;
    /// The slider moved to `value` (0 to 6): the time scale becomes its whole part times 0.5.
    void OnSliderChanged(float value);

    engine::Rect mainBtnRect;
    engine::Rect systemInfoRect;
    engine::Rect errorContentRect;
    engine::Ref<engine::EventSystem> eventSystem;
    std::optional<engine::GUIStyle> btnStyle, labelStyle;
    int errorsCount = 0;
    int bannerVisibleTime = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    bool firstChange = false;
    std::string totalSystemInfo;
    std::optional<std::string> errorContent;
    std::string errorsList;
    engine::Vector2 scrollPosition;
    engine::Vector2 startTouch;

private:
    void CountShown() { ++interShownCount; }
    void OpenErrors();
    int m_logListener = 0;
};

} // namespace KWB
