/*
 * Turns the SDK's JSON text into a list of shared name-only records, keeping the order of the
 * array.
 */
#include "ads/mediation/android/MediationInfo.h"

#include "ads/mediation/NotImplementedException.h"

#include <nlohmann/json.hpp>

namespace KWB::ADS::Android {

void MediationInfo::SetLoadingModeDefault(Mediation::LoadingNetMode) {
    throw NotImplementedException();
}

MediationInfoArray MediationInfoArray::Parse(const std::string& text) {
    MediationInfoArray result;
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::invalid_argument("order is not an object");
    auto it = j.find("infos");
    // An absent or null list gives an empty result, while any other non-array value throws.
    if (it == j.end() || it->is_null()) return result;
    if (!it->is_array()) throw std::invalid_argument("\"infos\" is not an array");
    for (const auto& rec : *it) {
        if (!rec.is_object()) throw std::invalid_argument("order entry is not an object");
        auto info = std::make_shared<MediationInfo>();
        // A missing name becomes an empty string, but a name of another type, such as 5, makes the
        // JSON library throw.
        info->name = rec.value("name", std::string());
        result.infos.push_back(std::move(info));
    }
    return result;
}

} // namespace KWB::ADS::Android
