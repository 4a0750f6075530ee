#pragma once
// A scene component that schedules one localized notification for the next day, at the scene's minutes after
// midnight, 3 s of game time after it is created (Android only). A repeating notification is scheduled once
// per install: a marker preference is written once the plugin has taken it.
#include "engine/core/Behaviour.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguageNames.h"
#include "framework/bridges/NativeNotifications.h"

#include <string>
#include <vector>

namespace KWB {

class NotificationBuilder : public engine::Behaviour {
public:
    struct LocalizedNotify {
        engine::SystemLanguage lang = engine::SystemLanguage::English;
        std::string title;
        std::string message;
    };

    bool awakeBuild = true;
    std::string prefsIndicatorName;
    /// The notification; its targetTime holds minutes after midnight.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

    /// Schedules the notification now (also bound in scenes).
    void Build();
    /// The texts for `lang`, else the first English ones, else the first; null for none.
    const LocalizedNotify* SelectText(engine::SystemLanguage lang) const;

    /// The build itself, on copies of the scene's values (a delayed build outlives the component).
    static void Build(const std::string& prefsIndicatorName, NativeNotifications::Builder info,
                      const std::vector<LocalizedNotify>& texts);
    /// The UTC instant (ticks) of tomorrow's local midnight plus `minutes`.
    static std::int64_t TomorrowAtMinutes(std::int64_t minutes);

protected:
    void Awake() override;
};

} // namespace KWB
