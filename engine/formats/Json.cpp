/*
 * Turns text or a file into a JSON value, reporting failure through nullopt and an optional
 * message. A flat scan measures the nesting before the parser builds anything, and the file reader
 * adds the path to the parser's message.
 */
#include "engine/formats/Json.h"

#include "engine/formats/Files.h"

#include <algorithm>

namespace engine::formats {

namespace {
/// The deepest nesting of arrays and objects outside strings.
int nestingDepth(std::string_view text) {
    // Brackets inside strings do not count, and an escaped quote does not end a string:
    // {"a":[1,"["]} gives 2.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Stray closers can take depth below zero; the parser then refuses such text.
            --depth;
        }
    }
    return deepest;
}
} // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string* error) {
    if (nestingDepth(text) > kMaxDepth) {
        if (error) *error = "JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        // The second parse costs time only on failure, and only when the caller wants the reason.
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

namespace engine::formats {

// The default ceiling of ReadText applies. A missing and an oversized file give the same message
// here.
std::optional<nlohmann::json> Json::ReadFile(const std::filesystem::path& file, std::string* error) {
    auto text = Files::ReadText(file);
    if (!text) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string why;
    auto j = Parse(*text, &why);
    if (!j && error) *error = file.string() + ": " + why;
    return j;
}

} // namespace engine::formats
