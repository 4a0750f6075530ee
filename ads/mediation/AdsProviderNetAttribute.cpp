/*
 * Keeps one list of provider declarations for the whole program, in the order they were added; a
 * static reset empties it, after which they must be added again.
 */
#include "ads/mediation/AdsProviderNetAttribute.h"

#include "engine/core/StaticReset.h"

namespace KWB::ADS::Mediation {

namespace {
std::vector<AdsProviderNetAttribute> s_list;
const bool s_reset = engine::StaticReset::Register([] { s_list.clear(); });
} // namespace

// Duplicates are kept.
void AdsProviderNetAttribute::Add(std::string network, bool singleton, std::string typeName,
                                  Factory factory) {
    s_list.push_back({std::move(network), singleton, std::move(typeName), std::move(factory)});
}

const std::vector<AdsProviderNetAttribute>& AdsProviderNetAttribute::All() {
    return s_list;
}

} // namespace KWB::ADS::Mediation
