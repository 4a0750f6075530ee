#include "engine/formats/Json.h"

namespace engine::formats {

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string* error) {
    auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        if (error) {
            // Run once more with exceptions for the position and reason of the fault.
            try {
                auto again = nlohmann::json::parse(text);
                (void)again;
                *error = "JSON: malformed text";
            } catch (const nlohmann::json::exception& e) {
                *error = std::string("JSON: ") + e.what();
            }
        }
        return std::nullopt;
    }
    return j;
}

} // namespace engine::formats
