/*
 * Fixes the numbers of the standard events and pairs each with the text that the hub passes on.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace KWB {

/// Standard event names; the hub sends the value's name.
enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12
};

// The sinks compare "StartApplication", "CloseApplication" and "LogScreen" as text, so a changed
// spelling here would slip past their special cases and be sent as an ordinary event.
ENGINE_ENUM_NAMES(AnalyticsEvents, {AnalyticsEvents::StartApplication, "StartApplication"},
                  {AnalyticsEvents::CloseApplication, "CloseApplication"},
                  {AnalyticsEvents::LogScreen, "LogScreen"}, {AnalyticsEvents::Promo, "Promo"},
                  {AnalyticsEvents::VersionApplication, "VersionApplication"},
                  {AnalyticsEvents::Custom, "Custom"}, {AnalyticsEvents::LevelComplete, "LevelComplete"},
                  {AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
                  {AnalyticsEvents::Notification, "Notification"});

} // namespace KWB
