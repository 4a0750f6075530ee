/*
 * Gives every text-table layout a fixed byte value and pairs it with its printed name; a new
 * layout has to be added both to the enumeration and to the name list below it.
 */
#pragma once
// Format of the localized text tables.
#include "engine/core/EnumNames.h"

#include <cstdint>

namespace KWB {

enum class TextFormat : std::uint8_t {
    none = 0,
    JsonSingleRoot = 1,
    XmlSingleRoot = 2,
    Obsolete = 3,
    JsonSeveralRoot = 4,
    XmlSeveralRoot = 5,
};

ENGINE_ENUM_NAMES(TextFormat, {TextFormat::none, "none"}, {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
                  {TextFormat::XmlSingleRoot, "XmlSingleRoot"}, {TextFormat::Obsolete, "Obsolete"},
                  {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"},
                  {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"})

} // namespace KWB
