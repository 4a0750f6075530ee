#pragma once
// The maker's list of priority games: the games in rating order, which of them are children's games (and
// how many home-ads cards each shows), the games to promote first with their pictures, and the schedule and
// texts of the promotional notifications (read by the Android plugin only).
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KWB::PopularNotify {

struct PopularityData {
    struct ScheduleDay {
        std::vector<std::uint8_t> day;
    };

    int version = 0;
    int delayUpdateDays = 0;
    std::vector<ScheduleDay> scheduleOfWeek;
    std::vector<int> triggerTime;
    std::optional<std::vector<std::string>> rating;
    std::optional<std::vector<std::uint8_t>> isChildrens;
    std::optional<std::vector<int>> adsAlias;
    std::optional<std::vector<std::string>> adsContent;
    std::vector<std::string> languages;
    std::vector<std::string> localTitle;
    std::vector<std::string> localMessage;

    /// Parses the list; null with the reason in `error` for text that is not such a list.
    static std::shared_ptr<PopularityData> Parse(const std::string& json, std::string& error);

    /// Fetches the list (empty without internet, without an address or after an error), then calls
    /// `callback` with the text.
    static engine::Routine DownloadData(std::string url, engine::Delegate<void(std::string)> callback);
};

} // namespace KWB::PopularNotify
