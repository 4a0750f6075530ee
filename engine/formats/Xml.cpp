/*
 * Loads text into a pugixml tree and gives the caller ownership of it only once the parse and the
 * checks on its top-level nodes have passed.
 */
#include "engine/formats/Xml.h"

namespace engine::formats {

std::unique_ptr<pugi::xml_document> Xml::Parse(std::string_view text, std::string* error) {
    auto doc = std::make_unique<pugi::xml_document>();
    // parse_doctype keeps the declaration as a node so it can be seen and refused.
    auto result = doc->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
    if (!result) {
        if (error)
            *error =
                std::string("XML: ") + result.description() + " at offset " + std::to_string(result.offset);
        return nullptr;
    }
    // pugixml accepts a doctype only at the top level, so the document's direct children are
    // enough to search.
    for (auto node : doc->children()) {
        if (node.type() == pugi::node_doctype) {
            if (error) *error = "XML: document type declarations are not accepted";
            return nullptr;
        }
    }
    if (!doc->document_element()) {
        if (error) *error = "XML: no root element";
        return nullptr;
    }
    // Success leaves `error` untouched, so callers must test the pointer and not the text.
    return doc;
}

} // namespace engine::formats
