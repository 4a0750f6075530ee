#pragma once
// A state machine for Animator, read from a resource file "<path>.controller.json" under assets/Resources
// (Resources::Load<AnimatorController>("Animators/Hero") reads Animators/Hero.controller.json):
// {"controller": {
//    "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "isStanding", "type": "Bool", "default":
//    true}], "clips": [{"name": "idle", "length": 1, "loop": true,
//               "tracks": [{"path": "Body", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0,
//               0]}]}], "events": [{"time": 0.5, "function": "SlideEnd", "string": "arg"}]}],
//    "states": [{"name": "Idle", "clip": "idle", "speed": 1}],
//    "defaultState": "Idle",
//    "transitions": [{"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}],
//                     "hasExitTime": false, "exitTime": 1}]}}
// Parameter types: Float, Int, Bool, Trigger. Track properties: localPosition, localRotation (Euler degrees),
// localScale, color, sprite (resource path), active; or, with "component": a type name, a property registered
// for it in AnimationBindings (CanvasGroup alpha, Image fillAmount, Light intensity, RectTransform
// anchoredPosition, any behaviour's enabled; bools step like active). Condition modes: If, IfNot, Greater,
// Less, Equals, NotEqual (with "threshold"). "from": "AnyState" makes a transition from every state. Event
// arguments: one of "int", "float", "string", "bool". Keys are sampled linearly (sprite and active: the last
// key at or before the time). An unknown state, clip, parameter or property is logged with the file and the
// name, and the controller is invalid (its animators stay inert).
#include "engine/animation/AnimationBindings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Color, Sprite, Active, Component };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimationKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0}; ///< vector or colour; active: value[0] != 0
    std::string sprite;
};

struct AnimationTrack {
    std::string path; ///< child path from the animator's object ("" for the object itself)
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;                 ///< sorted by time
    std::string component;                          ///< Component tracks: the type name
    std::shared_ptr<const PropertyBinding> binding; ///< Component tracks: the property's setter
};

struct AnimationEventData {
    float time = 0;
    std::string function;
    Argument argument;
};

struct AnimationClipData {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventData> events; ///< sorted by time
};

struct AnimatorStateData {
    std::string name;
    int clip = -1; ///< index into clips; -1: a state without motion
    float speed = 1;
};

struct AnimatorTransition {
    int from = -1; ///< -1: any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; ///< normalized time of the source state
};

class AnimatorController {
public:
    /// Reads a controller file; logs each problem with the file name. Never null.
    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file);
    /// Reads controller JSON (the object holding "controller"); `source` names it in log lines.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, const std::string& source);

    /// Index of a state by name, or -1.
    int FindState(std::string_view name) const;
    /// Index of a parameter by name, or -1.
    int FindParameter(std::string_view name) const;

    /// The resource the controller was read from.
    const std::string& source() const { return m_source; }
    /// False when the file had errors: animators using it stay inert.
    bool valid() const { return m_valid; }
    /// Index of the state an animator enters first.
    int defaultState() const { return m_defaultState; }

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClipData> clips;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;

private:
    void fail(const std::string& what);
    std::string m_source;
    int m_defaultState = -1;
    bool m_valid = true;
};

} // namespace engine

namespace engine {
ENGINE_ENUM_NAMES(engine::AnimatorParameterType, {engine::AnimatorParameterType::Float, "Float"},
                  {engine::AnimatorParameterType::Int, "Int"}, {engine::AnimatorParameterType::Bool, "Bool"},
                  {engine::AnimatorParameterType::Trigger, "Trigger"});
ENGINE_ENUM_NAMES(engine::AnimatorConditionMode, {engine::AnimatorConditionMode::If, "If"},
                  {engine::AnimatorConditionMode::IfNot, "IfNot"},
                  {engine::AnimatorConditionMode::Greater, "Greater"},
                  {engine::AnimatorConditionMode::Less, "Less"},
                  {engine::AnimatorConditionMode::Equals, "Equals"},
                  {engine::AnimatorConditionMode::NotEqual, "NotEqual"});
ENGINE_ENUM_NAMES(engine::AnimatedProperty, {engine::AnimatedProperty::LocalPosition, "localPosition"},
                  {engine::AnimatedProperty::LocalRotation, "localRotation"},
                  {engine::AnimatedProperty::LocalScale, "localScale"},
                  {engine::AnimatedProperty::Color, "color"}, {engine::AnimatedProperty::Sprite, "sprite"},
                  {engine::AnimatedProperty::Active, "active"});
} // namespace engine
