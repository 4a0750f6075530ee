#pragma once
// One record of a localized text table.
#include <string>

namespace KWB::Localization {

struct LocalTextData {
    std::string key;
    std::string text;
};

} // namespace KWB::Localization
