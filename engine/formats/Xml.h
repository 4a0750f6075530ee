#pragma once
// XML over pugixml. Document type declarations are refused, so no DTD, internal entity or external
// entity is ever read; pugixml itself resolves only the predefined and numeric character entities.
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine::formats {

class Xml {
public:
    /// Parses text into a new document; answers null and fills `error` (when given) on malformed input
    /// or a document type declaration.
    static std::unique_ptr<pugi::xml_document> Parse(std::string_view text, std::string* error = nullptr);
};

} // namespace engine::formats
