#pragma once
// What a scene offer answers when a transition asks it.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace KWB {

enum class OfferReply : std::uint8_t {
    Skipped = 0,    ///< the offer does not step in
    ShownNoAds = 1, ///< the offer redirected the transition to its scene
    ShowWithAds = 2 ///< an ad is showing; the transition waits for an ad's closed event
};

ENGINE_ENUM_NAMES(OfferReply, {OfferReply::Skipped, "Skipped"}, {OfferReply::ShownNoAds, "ShownNoAds"},
                  {OfferReply::ShowWithAds, "ShowWithAds"})

} // namespace KWB
