#pragma once
// A text file loaded as a resource (.txt, .json, .xml, .csv, .bytes).
#include <string>

namespace engine {

class TextAsset {
public:
    std::string name;
    std::string text;
    /// The file's content, as read.
    const std::string& bytes() const { return text; }
};

} // namespace engine
