#pragma once
// A developer tool on two hot keys: one captures the screen as it is, the other a series of store-sized
// captures, switching the screen through `resolutions`. Files go to the persistent data folder as
// "Sccreenshot_hh-mm-ss(WxH).png".
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "framework/bridges/ScreenResolution.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KWB::Utility {

class ScreenShootTaker : public std::enable_shared_from_this<ScreenShootTaker> {
public:
    static constexpr const char* editorHotkeyPref = "ScreenShotDefaultKey";

    /// A new taker; both keys are registered with the key listener unless `notResizedCapture` is no key.
    static std::shared_ptr<ScreenShootTaker> Create(engine::KeyCode resizedCapture,
                                                    engine::KeyCode notResizedCapture, bool lockingAspects);

    /// Appends a size to the series.
    void AddКesolution(ScreenResolution resolution);
    /// The series key starts a series unless one runs.
    void TakeScreenShot(engine::KeyCode key);
    /// The single-capture key captures the screen once.
    void SingleCapture(engine::KeyCode key);
    /// "Sccreenshot_" + the local time as hh-mm-ss.
    static std::string BaseName();

    std::vector<ScreenResolution> resolutions{
        {1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
    /// Told true when a series starts and false when it has ended.
    std::function<void(bool)> OnScreenShutter;
    bool lockingAspects = false;
    engine::KeyCode resizedCaptureHotkey = engine::KeyCode::None;
    engine::KeyCode defaultCaptureHotkey = engine::KeyCode::None;
    bool canGetShot = true;

private:
    static engine::Routine Series(std::shared_ptr<ScreenShootTaker> self);
};

} // namespace KWB::Utility
