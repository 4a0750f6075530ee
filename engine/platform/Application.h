#pragma once
// The running application: platform and editor flags, identity, system language, quit, and the pause, focus
// and quit events (also sent to components as OnApplicationPause / OnApplicationFocus / OnApplicationQuit).
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/Reachability.h"

#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

class Application {
public:
    /// The platform reported (desktop unless --platform says otherwise).
    static RuntimePlatform platform();
    /// Whether this is a development run (--editor).
    static bool isEditor();
    /// Whether the platform is Android or iPhone.
    static bool isMobilePlatform();
    /// Always true: the game is running.
    static bool isPlaying() { return true; }
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();
    static const std::string& companyName();
    /// The engine layer's name.
    static std::string engineName();
    /// The engine layer's version text.
    static std::string engineVersion();
    /// From LANGUAGE / LC_ALL / LC_MESSAGES / LANG ("ru_RU.UTF-8" -> Russian); English when unset or "C".
    static SystemLanguage systemLanguage();
    static void systemLanguage(SystemLanguage l); ///< tests
    /// The folder for saved data.
    static std::string persistentDataPath();
    /// The folder for cached files.
    static std::string temporaryCachePath();
    static int targetFrameRate;
    static bool runInBackground;

    /// Whether and how the internet can be reached (see Reachability).
    static NetworkReachability internetReachability();
    /// Opens an http, https or market link in the system's browser or store; other schemes are refused.
    static bool OpenURL(std::string_view url);

    /// Ends the run after this frame (OnApplicationQuit and the quitting event first).
    static void Quit();
    /// Whether the window has focus.
    static bool isFocused();

    /// Back ends and input scripts report the application's state here; delivered at the next frame's start.
    static void NotifyPause(bool paused);
    /// Reports a focus change (delivered at the next frame's start).
    static void NotifyFocus(bool focused);

    /// Raised with the new focus state.
    static Event<bool>& focusChanged();
    /// Raised with true when paused, false when resumed.
    static Event<bool>& pauseChanged();
    /// Raised once when the run ends.
    static Event<>& quitting();

    /// Internal: delivers queued pause and focus changes (frame start) and quit (end of run).
    static void DeliverPending();
    /// Internal: runs OnApplicationQuit and the quitting event.
    static void DeliverQuit();
};

} // namespace engine
