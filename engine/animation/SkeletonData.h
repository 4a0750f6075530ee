#pragma once
// Skeleton data for SkeletonAnimation, read from "<path>.skeleton.json" under assets/Resources
// (Resources::Load<SkeletonData>("Skeletons/Hero") reads Skeletons/Hero.skeleton.json):
// {"skeleton": {
//    "bones": [{"name": "root"},
//              {"name": "body", "parent": "root", "x": 0, "y": 0.5, "rotation": 0, "scaleX": 1, "scaleY": 1,
//               "sprite": "Sprites/hero_body", "order": 0}],
//    "animations": [{"name": "run", "duration": 0.8,
//                    "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}],
//                               "rotate": [{"time": 0, "angle": 0}], "scale": [{"time": 0, "x": 1, "y":
//                               1}]}],
//                    "events": [{"time": 0.2, "name": "step", "int": 1, "float": 0.5, "string": "left"}]}],
//    "defaultAnimation": "idle"}}
// Bone tracks add to the setup pose (translate, rotate) or multiply it (scale); keys are sampled linearly.
// A missing duration is the last key time. Names are case-sensitive. An unknown bone or animation name is
// logged with the file and the name and makes the data invalid (skeletons using it stay inert).
#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;
    Vector2 position;
    float rotation = 0; ///< degrees
    Vector2 scale{1, 1};
    std::string sprite; ///< sprite resource path of the part drawn by this bone ("" for none)
    int order = 0;      ///< drawing order among the parts
};

struct BoneKey {
    float time = 0;
    float x = 0, y = 0; ///< translate or scale; rotate uses x as the angle
};

struct BoneTimeline {
    int bone = -1;
    std::vector<BoneKey> translate, rotate, scale;
};

struct SkeletonEventData {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One named animation of a skeleton.
class SkeletonAnimationData {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> timelines;
    std::vector<SkeletonEventData> events; ///< sorted by time
};

class SkeletonData {
public:
    /// Reads a skeleton file; logs each problem with the file name. Never null.
    static std::shared_ptr<SkeletonData> Load(const std::filesystem::path& file);
    /// Reads skeleton JSON; `source` names it in log lines. Never null.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& j, const std::string& source);

    /// The animation of that name (case-sensitive), or null.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    /// Index of a bone by name, or -1.
    int FindBone(std::string_view name) const;

    /// The file the data was read from.
    const std::string& source() const { return m_source; }
    /// False when the file had errors.
    bool valid() const { return m_valid; }
    /// The animation played when none is named.
    const std::string& defaultAnimation() const { return m_defaultAnimation; }

    std::vector<BoneData> bones;
    std::vector<SkeletonAnimationData> animations;

private:
    void fail(const std::string& what);
    std::string m_source, m_defaultAnimation;
    bool m_valid = true;
};

} // namespace engine
