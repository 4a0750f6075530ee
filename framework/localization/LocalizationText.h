#pragma once
// The localized texts of one language: key and text records in file order, read from JSON
// ({"data": [{"key": .., "text": ..}]}) or XML (<LocalizationText><data><String key=".." text=".."/>).
// A lookup answers the first record of the key; a missing key answers the default, else "####".
#include "framework/localization/Languages.h"
#include "framework/localization/LocalTextData.h"
#include "framework/localization/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB::Localization {

class LocalizationText {
public:
    static constexpr const char* empty = "####";

    std::vector<LocalTextData> data;
    Languages::Language loaded_lang = Languages::Language::None;

    /// The text of the first record of `key`; else `defVal` when not empty; else "####" with an error line.
    std::string Get(const std::string& key, const std::string& defVal = "") const;
    std::string operator[](const std::string& key) const { return Get(key); }

    /// Parses a table of a JSON or XML format; false (and no table) for unparsable text or another format.
    /// A parsed table without a record array is an empty table.
    static bool TryParse(const std::string& content, TextFormat format,
                         std::shared_ptr<LocalizationText>& result, const std::string& lang_key = "");
};

} // namespace KWB::Localization
