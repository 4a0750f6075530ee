#pragma once
// Kept for callers of its list of scene names, which is always empty.
#include <string>
#include <vector>

struct ReadSceneNames {
    static std::vector<std::string> ReadNames() { return {}; }
};
