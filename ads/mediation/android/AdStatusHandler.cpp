/*
 * Turns the SDK's JSON text into status records. The single and the array form both go through
 * FromJson, so one bad entry makes the whole array parse throw.
 */
#include "ads/mediation/android/AdStatusHandler.h"

#include <nlohmann/json.hpp>

namespace KWB::ADS::Android {

std::shared_ptr<AdStatusHandler> AdStatusHandler::FromJson(const nlohmann::json& j) {
    auto h = std::make_shared<AdStatusHandler>();
    if (!j.is_object()) throw std::invalid_argument("status record is not an object");
    h->type = j.value("type", 0);
    h->name = j.value("name", std::string());
    h->state = j.value("state", 4);
    h->ready = j.value("ready", 0);
    h->error = j.value("error", std::string());
    h->version = j.value("version", std::string());
    return h;
}

std::shared_ptr<AdStatusHandler> AdStatusHandler::Parse(const std::string& text) {
    return FromJson(nlohmann::json::parse(text));
}

Core::AdStatus AdStatusHandler::status() {
    // Checked before the cast, so that -1 or a number above Cached reads as Pending; the field
    // itself keeps the raw number.
    if (state < 0 || state > static_cast<int>(Core::AdStatus::Cached)) return Core::AdStatus::Pending;
    return static_cast<Core::AdStatus>(state);
}

void AdStatusHandler::ToggleIgnoreMode() {
    // A freshly parsed record has no bridge, and the call does nothing until the caller has set
    // one.
    if (bridge) bridge->Call("toggleIgnoreModeFor", static_cast<std::int32_t>(type), name);
}

AdStatusArray AdStatusArray::Parse(const std::string& text) {
    AdStatusArray result;
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::invalid_argument("status list is not an object");
    auto it = j.find("infos");
    // {"infos": null} gives an empty list just as a missing key does, while {"infos": 5} throws.
    if (it == j.end() || it->is_null()) return result;
    if (!it->is_array()) throw std::invalid_argument("\"infos\" is not an array");
    for (const auto& rec : *it)
        result.infos.push_back(AdStatusHandler::FromJson(rec));
    return result;
}

} // namespace KWB::ADS::Android
