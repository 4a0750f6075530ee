/*
 * Turns JSON or XML text into a list of key and text records and looks texts up in it. TryParse
 * picks the parser by format and reduces a null table or an exception to false. Content of the
 * wrong overall shape gives no table, while a well-formed root without records gives an empty one,
 * which counts as success.
 */
#include "framework/localization/LocalizationText.h"

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/formats/Xml.h"

#include <cstring>

namespace KWB::Localization {

namespace {

std::shared_ptr<LocalizationText> ParseJson(const std::string& content) {
    auto j = engine::formats::Json::Parse(content);
    if (!j || !j->is_object()) return nullptr;
    auto table = std::make_shared<LocalizationText>();
    auto it = j->find("data");
    // A missing or non-array "data" is not a parse failure: the caller gets an empty table, and
    // each lookup then falls to its default.
    if (it == j->end() || !it->is_array()) return table;
    for (const auto& rec : *it) {
        if (!rec.is_object()) continue;
        LocalTextData d;
        engine::formats::Json::Field(rec, "key", d.key);
        engine::formats::Json::Field(rec, "text", d.text);
        table->data.push_back(std::move(d));
    }
    return table;
}

// Element names may carry a namespace prefix ("x:String"); compare the local part.
bool IsNamed(const pugi::xml_node& n, const char* name) {
    // The text after the last colon is compared, case-sensitively: "x:String" matches "String",
    // and so does a name without a prefix.
    const char* full = n.name();
    const char* colon = std::strrchr(full, ':');
    return std::strcmp(colon ? colon + 1 : full, name) == 0;
}

std::shared_ptr<LocalizationText> ParseXml(const std::string& content) {
    auto doc = engine::formats::Xml::Parse(content);
    if (!doc) return nullptr;
    pugi::xml_node root = doc->document_element();
    if (!root || !IsNamed(root, "LocalizationText")) return nullptr;
    auto table = std::make_shared<LocalizationText>();
    for (pugi::xml_node data : root.children()) {
        // The type test skips comments and text between elements.
        if (data.type() != pugi::node_element || !IsNamed(data, "data")) continue;
        for (pugi::xml_node s : data.children()) {
            if (s.type() != pugi::node_element || !IsNamed(s, "String")) continue;
            // The attribute strings belong to `doc`, so they are copied into the record before it
            // goes away. A missing attribute reads as an empty string.
            table->data.push_back({s.attribute("key").as_string(), s.attribute("text").as_string()});
        }
        // Only the first data element is read.
        break;
    }
    return table;
}

} // namespace

std::string LocalizationText::Get(const std::string& key, const std::string& defVal) const {
    // A linear scan in file order, so the cost grows with the table and a later duplicate is never
    // reached. A record with an empty text answers that empty text, not the default.
    for (const LocalTextData& d : data)
        if (d.key == key) return d.text;
    if (!defVal.empty()) return defVal;
    engine::Log::Error("LocalizationManager: Text with key '" + key + "'  does not exist .");
    return empty;
}

bool LocalizationText::TryParse(const std::string& content, TextFormat format,
                                std::shared_ptr<LocalizationText>& result, const std::string&) {
    // Cleared first, so a failed parse cannot leave the caller holding its previous table.
    result.reset();
    try {
        switch (format) {
        // Both root variants of a format go through the same parser.
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot:
            result = ParseJson(content);
            break;
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot:
            result = ParseXml(content);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        result.reset();
    }
    return result != nullptr;
}

} // namespace KWB::Localization
