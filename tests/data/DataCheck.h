#pragma once
// The check of a folder of game data, run over the engine's current assets: scene files match the build list
// exactly (case included); every build scene, template, animator controller and skeleton loads without a
// problem line (unknown type, field, tag, layer, sorting layer, reference, method binding (button calls and
// animation events) or resource, each named with file, object path and field); every picture decodes to a
// sprite that draws something; every font loads; every clip has a length and no two clips of a folder differ
// in case only. Clip tables check lengths and loudness.
#include <filesystem>
#include <string>
#include <vector>

namespace gorva::data {

/// Problem lines of the data the engine runs over (empty when all is well).
std::vector<std::string> CheckData();

/// A clip that must exist with a length in [minSeconds, maxSeconds].
struct ClipRule {
    std::string path; ///< resource path without extension ("Sounds/NonLanguage/win")
    float minSeconds;
    float maxSeconds;
};

/// Problem lines of clips that are missing, out of their range or quieter than the loudness floor (RMS).
std::vector<std::string> CheckClips(const std::vector<ClipRule>& rules, float rmsFloor);

/// Joins lines for a failure message.
std::string Lines(const std::vector<std::string>& lines);

} // namespace gorva::data
