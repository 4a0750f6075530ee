/*
 * Schedules a localized notification for tomorrow, either from Awake after a delay or at once
 * through the member Build. Both end in the static Build, which works only on the values passed to
 * it: it checks the marker, picks the text, turns minutes after midnight into a UTC instant and
 * hands the result to the plugin.
 */
#include "framework/bridges/NotificationBuilder.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/WallClock.h"

namespace KWB {

namespace {
constexpr std::int64_t kTicksPerDay = 86400LL * WallClock::kTicksPerSecond;
constexpr std::int64_t kTicksPerMinute = 60LL * WallClock::kTicksPerSecond;

// The result points into `texts` and lives no longer than that list. Of several entries for one
// language the first wins.
const NotificationBuilder::LocalizedNotify*
Select(const std::vector<NotificationBuilder::LocalizedNotify>& texts, engine::SystemLanguage lang) {
    for (const auto& t : texts)
        if (t.lang == lang) return &t;
    for (const auto& t : texts)
        if (t.lang == engine::SystemLanguage::English) return &t;
    return texts.empty() ? nullptr : &texts.front();
}
} // namespace

void NotificationBuilder::Awake() {
    if (!awakeBuild || engine::Application::platform() != engine::RuntimePlatform::Android) return;
    // The call keeps copies, so it runs even when the scene is left meanwhile.
    DelayedCallHandler::Invoke(
        this,
        [prefs = prefsIndicatorName, notify = info, texts = localizedText] { Build(prefs, notify, texts); },
        3.f, false, true);
}

void NotificationBuilder::Build() {
    Build(prefsIndicatorName, info, localizedText);
}

const NotificationBuilder::LocalizedNotify*
NotificationBuilder::SelectText(engine::SystemLanguage lang) const {
    return Select(localizedText, lang);
}

std::int64_t NotificationBuilder::TomorrowAtMinutes(std::int64_t minutes) {
    const std::int64_t localNow = WallClock::LocalNowTicks();
    // The remainder is the time of day already passed. At 15:30 with `minutes` 600, that gives
    // tomorrow 10:00; 1500 minutes run over into the day after, 01:00.
    const std::int64_t localTarget =
        localNow - localNow % kTicksPerDay + kTicksPerDay + minutes * kTicksPerMinute;
    // The zone's offset at the target itself (a change of summer time may lie between).
    std::int64_t utc =
        localTarget - WallClock::UtcOffsetSeconds(WallClock::UtcNowTicks()) * WallClock::kTicksPerSecond;
    // The first pass uses today's offset, this one the offset at that estimate. For 10:00 with +1
    // h today and +2 h tomorrow, the first gives 09:00 UTC and this one 08:00 UTC.
    utc = localTarget - WallClock::UtcOffsetSeconds(utc) * WallClock::kTicksPerSecond;
    return utc;
}

void NotificationBuilder::Build(const std::string& prefsIndicatorName, NativeNotifications::Builder info,
                                const std::vector<LocalizedNotify>& texts) {
    // A single notification, or one without a preference name, takes no marker and is scheduled on
    // each call.
    const bool marked = info.repeatRate != 0 && !prefsIndicatorName.empty();
    if (marked && engine::PlayerPrefs::HasKey(prefsIndicatorName)) return;
    const LocalizedNotify* text = Select(texts, engine::Application::systemLanguage());
    if (!text) {
        engine::Log::Error("NotificationBuilder: localized text for not found.");
        return;
    }
    // targetTime changes its meaning here, from minutes to epoch milliseconds. `info` is a copy,
    // so the component's field still holds minutes for a later Build.
    info.TargetTime(TomorrowAtMinutes(info.targetTime));
    info.title = text->title;
    info.message = text->message;
    // The marker only once the plugin has the notification, so a failure leaves it for the next run.
    if (info.Build() && marked) engine::PlayerPrefs::SetString(prefsIndicatorName, "1");
}

} // namespace KWB
