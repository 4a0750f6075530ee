#pragma once
// Desktop stand-ins of the maker's Android plugins and the platform classes they use: the engine's
// player class with "currentActivity", android.os.Build$VERSION, the utility, notification and
// vibration plugins and the popularity plugin. They answer plausibly and record nothing outside.
namespace app {

class PluginStandIns {
public:
    /// Registers every plugin class with engine::android::JavaBridge.
    static void Register();
};

} // namespace app
