/*
 * Turns the promotion JSON into PromoItem objects and prints a set for logs. Parse reports
 * structural errors through its null result and `error`, while a fault in a single field costs
 * only that entry or value.
 */
#include "ads/promo/PromoData.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace PromoPlugin {

std::shared_ptr<PromoData> PromoData::Parse(const std::string& text, std::string& error) {
    error.clear();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next test catches.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto set = j.find("promo_set");
    if (set == j.end() || !set->is_array()) {
        error = "no array \"promo_set\"";
        return nullptr;
    }
    auto data = std::make_shared<PromoData>();
    // The list exists from here on, so an empty array yields a present but empty promo_set, not a
    // missing one.
    auto& items = data->promo_set.emplace();
    for (const auto& e : *set) {
        if (!e.is_object()) {
            error = "\"promo_set\" holds a non-object";
            return nullptr;
        }
        auto item = std::make_shared<PromoItem>();
        auto alias = e.find("app_alias");
        if (alias == e.end() || !alias->is_string() || alias->get<std::string>().empty()) continue;
        item->app_alias = alias->get<std::string>();
        // A missing weight keeps the default of 1, but a present one that is unusable becomes 0:
        // "5" as a string, -2 and 1e30 all give 0. The range is tested as double, before the
        // narrowing to float.
        if (auto w = e.find("app_weight"); w != e.end()) {
            const double weight = w->is_number() ? w->get<double>() : 0.0;
            item->app_weight =
                std::isfinite(weight) && weight >= 0 && weight < 1e30 ? static_cast<float>(weight) : 0.f;
        }
        if (auto u = e.find("icon_url"); u != e.end() && u->is_string())
            item->icon_url = u->get<std::string>();
        items.push_back(std::move(item));
    }
    return data;
}

std::string PromoData::ToString() const {
    if (!promo_set || promo_set->empty()) return "NULL";
    std::string out = "PromoData: [";
    for (std::size_t i = 0; i < promo_set->size(); ++i) {
        if (i) out += ", ";
        out += (*promo_set)[i] ? (*promo_set)[i]->ToString() : "null";
    }
    return out + "]";
}

} // namespace PromoPlugin
