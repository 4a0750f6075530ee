#pragma once
// The iOS identity record, read once from the text resource "IdentifierIOS" (JSON with "bundle" and "id").
#include <string>

namespace KWB {

class IdentifierIOS {
public:
    struct Data {
        std::string bundle;
        std::string id;
        /// bundle + ":" + id
        std::string ToString() const { return bundle + ":" + id; }
    };
    /// The record; both members empty when the resource is missing or unreadable.
    static const Data& data();
};

} // namespace KWB
