#pragma once
// Editor preferences exist only in the authoring editor: every read answers its default.
#include <string_view>

namespace KWB::Utility {

class GetEditorPrefs {
public:
    static bool Bool(std::string_view key, bool defValue) {
        (void)key;
        return defValue;
    }
    static int Int(std::string_view key, int defValue) {
        (void)key;
        return defValue;
    }
};

} // namespace KWB::Utility
