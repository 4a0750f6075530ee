/*
 * Turns the JSON text of the priority list into a PopularityData and fetches that text. Parse is
 * strict about types and lenient about absence: an absent or null field keeps its default, but a
 * value of a wrong type in a field it reads rejects the whole list, so callers do not get a
 * half-filled one. The reading helpers signal errors by throwing, and Parse turns that into a null
 * result with a reason. DownloadData reports failure as an empty text.
 */
#include "ads/popularity/PopularityData.h"

#include "ads/promo/ServerContent.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace KWB::PopularNotify {

namespace {
using nlohmann::json;

template <class T> void ReadList(const json& j, const char* key, std::vector<T>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
    out.clear();
    for (const json& v : *it) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) throw std::runtime_error(std::string("\"") + key + "\" holds a non-text");
            out.push_back(v.get<std::string>());
        } else {
            if (!v.is_number_integer())
                throw std::runtime_error(std::string("\"") + key + "\" holds a non-integer");
            const auto n = v.get<std::int64_t>();
            // The number is read as 64 bits and checked before the cast, so 256 in a byte list is
            // an error and does not become 0.
            if constexpr (std::is_same_v<T, std::uint8_t>) {
                if (n < 0 || n > 255)
                    throw std::runtime_error(std::string("\"") + key + "\" holds a non-byte");
            } else if (n < INT32_MIN || n > INT32_MAX) {
                throw std::runtime_error(std::string("\"") + key + "\" holds a number out of range");
            }
            out.push_back(static_cast<T>(n));
        }
    }
}

template <class T> void ReadOptional(const json& j, const char* key, std::optional<std::vector<T>>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    // Engaged before reading, so an empty array differs from an absent one. For adsAlias that
    // matters in SelectChildrenAdsContent: an empty array lets the rating fill the cards, an
    // absent one gives a record without cards.
    out.emplace();
    ReadList(j, key, *out);
}

int ReadInt(const json& j, const char* key) {
    auto it = j.find(key);
    // Absence gives 0, so a list without a version counts as version 0.
    if (it == j.end() || it->is_null()) return 0;
    if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
    const auto n = it->get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX)
        throw std::runtime_error(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(n);
}
} // namespace

std::shared_ptr<PopularityData> PopularityData::Parse(const std::string& text, std::string& error) {
    error.clear();
    // The last argument turns exceptions off; bad text gives a discarded value, which is tested
    // next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    try {
        auto data = std::make_shared<PopularityData>();
        data->version = ReadInt(j, "version");
        data->delayUpdateDays = ReadInt(j, "delayUpdateDays");
        if (auto it = j.find("scheduleOfWeek"); it != j.end() && !it->is_null()) {
            if (!it->is_array()) throw std::runtime_error("\"scheduleOfWeek\" is not an array");
            for (const json& d : *it) {
                if (!d.is_object()) throw std::runtime_error("\"scheduleOfWeek\" holds a non-object");
                ScheduleDay day;
                ReadList(d, "day", day.day);
                data->scheduleOfWeek.push_back(std::move(day));
            }
        }
        ReadList(j, "triggerTime", data->triggerTime);
        ReadOptional(j, "rating", data->rating);
        ReadOptional(j, "isChildrens", data->isChildrens);
        ReadOptional(j, "adsAlias", data->adsAlias);
        ReadOptional(j, "adsContent", data->adsContent);
        ReadList(j, "languages", data->languages);
        ReadList(j, "localTitle", data->localTitle);
        ReadList(j, "localMessage", data->localMessage);
        return data;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// A callback that is set gets called offline and after an error too, so the caller can go on with
// its local copy. The address is taken by value, since the coroutine goes on after the call that
// started it.
engine::Routine PopularityData::DownloadData(std::string url, engine::Delegate<void(std::string)> callback) {
    std::string text;
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable &&
        !url.empty()) {
        engine::Log::Debug("PopularityData: download " + ADS::ServerContent::WithoutQuery(url));
        auto request = ADS::ServerContent::Get(url, "PopularityData");
        if (request) {
            while (!request->isDone())
                co_await engine::NextFrame{};
            std::string error;
            if (ADS::ServerContent::Succeeded(*request, error))
                text = request->text();
            else
                engine::Log::Error("PopularityData: data download error: " + error.substr(0, 200) +
                                   ". URL:" + ADS::ServerContent::WithoutQuery(url));
        }
    }
    if (callback) callback(std::move(text));
}

} // namespace KWB::PopularNotify
