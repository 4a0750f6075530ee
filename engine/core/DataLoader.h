#pragma once
// Internal: builds objects from scene and template JSON, and copies object trees.
//   {"objects": [ {"name": "A", "tag": "Untagged", "layer": 0 | "UI", "active": true,
//                  "transform": {"position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z]},
//                  "rect": {...RectTransform fields...},
//                  "components": [ {"type": "Name", "enabled": true, ...fields} ],
//                  "children": [ ... ] },
//                { "template": "Resources/path", "name": "...", "transform": {...},
//                  "overrides": { "Type": {...}, "Child/Path:Type": {...} } } ] }
// A template file is one object in the same form. References {"ref": "Root/Child"} resolve within the file.
// Objects nested deeper than 100 levels (templates included) are left out with an error.
#include "engine/core/FieldCodec.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class DataLoader {
public:
    /// Builds every object of `list` as roots of `sceneHandle` (0 with `asTemplate`), without waking them,
    /// and resolves references. Errors go to `ctx`.
    static std::vector<GameObject*> BuildRoots(const nlohmann::json& list, LoadContext& ctx, int sceneHandle,
                                               bool asTemplate);
    /// BuildRoots over several calls: builds the entries of `list` from `next` on until about `budget`
    /// objects (children counted) are made, adding them to `roots`; the call that builds the last one
    /// resolves the references and answers true.
    static bool BuildRootsStep(const nlohmann::json& list, LoadContext& ctx, int sceneHandle, bool asTemplate,
                               std::size_t& next, std::size_t budget, std::vector<GameObject*>& roots);
    /// Reads a template file into a detached, never-woken object tree.
    static std::shared_ptr<GameObject> LoadTemplate(const std::filesystem::path& file,
                                                    const std::string& resourcePath);
    /// Reads a JSON file; null json (discarded) with a log line when unreadable or malformed.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
    /// Whether data loading treats unknown names as errors (tests) or warnings.
    static bool strict;
};

} // namespace engine
