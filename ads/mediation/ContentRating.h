#pragma once
#include "engine/core/EnumNames.h"

namespace KWB::ADS {

/// The content-rating filter handed to the ad networks.
enum class ContentRating { None = 0, G = 1, PG = 2, T = 3, MA = 4 };

ENGINE_ENUM_NAMES(ContentRating, {ContentRating::None, "None"}, {ContentRating::G, "G"},
                  {ContentRating::PG, "PG"}, {ContentRating::T, "T"}, {ContentRating::MA, "MA"});

} // namespace KWB::ADS
