#pragma once
// Plays an AnimatorController on its object. Each frame (FrameStage::Animation, after Update, so its writes
// win over code) it advances the current state's clip by game or unscaled time, calls the clip's events that
// were passed (registered methods of the object's components, by name), takes at most one transition whose
// conditions hold (a trigger stays set until a transition uses it) and writes the animated values.
// Enabling the animator (again) starts from the default state; parameters keep their values.
// A missing or invalid controller leaves the animator inert (logged once).
// Playback mode (StartPlayback; pools switch their copies into it before putting them away) holds the
// animator: no time passes, no event fires, nothing is written, while parameters and triggers set meanwhile
// are kept. It ends with StopPlayback or at the next activation of its object, which starts again from the
// default state, so a copy taken from a pool animates and obeys triggers as its template does.
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
ENGINE_ENUM_NAMES(AnimatorUpdateMode, {AnimatorUpdateMode::Normal, "Normal"},
                  {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"});

/// What a layer plays now.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::string name, float normalizedTime, float length, bool loop)
        : m_name(std::move(name)), m_normalizedTime(normalizedTime), m_length(length), m_loop(loop) {}
    /// Whether the state has this name (case-sensitive).
    bool IsName(std::string_view name) const { return !m_name.empty() && m_name == name; }
    /// The state's name.
    const std::string& name() const { return m_name; }
    /// Time in the state over the clip length; counts on past 1 (its whole part is the loops played).
    float normalizedTime() const { return m_normalizedTime; }
    /// Clip length in seconds (0 for a state without a clip).
    float length() const { return m_length; }
    /// Whether the state's clip loops.
    bool loop() const { return m_loop; }

private:
    std::string m_name;
    float m_normalizedTime = 0, m_length = 0;
    bool m_loop = false;
};

class Animator : public Behaviour {
public:
    /// The controller resource path ("Animators/Hero" for Resources/Animators/Hero.controller.json).
    std::string controller() const { return m_controllerPath; }
    /// Loads and uses a controller by resource path ("" clears it).
    void controller(std::string path);
    /// The controller in use, or null.
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return m_controller; }
    void runtimeAnimatorController(std::shared_ptr<AnimatorController> c);

    /// Game or unscaled time.
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void updateMode(AnimatorUpdateMode m) { m_updateMode = m; }
    /// Factor on the time the animator moves with.
    float speed() const { return m_speed; }
    void speed(float s) { m_speed = s; }

    /// Parameters by name; an unknown name or a parameter of another type logs once and does nothing.
    void SetTrigger(std::string_view name);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool v);
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int v);
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float v);
    /// A bool parameter (false when unknown).
    bool GetBool(std::string_view name) const;
    /// An int parameter (0 when unknown).
    int GetInteger(std::string_view name) const;
    /// A float parameter (0 when unknown).
    float GetFloat(std::string_view name) const;
    /// Whether a trigger is set and not yet used by a transition.
    bool IsTriggerSet(std::string_view name) const;

    /// The state of a layer (only layer 0 exists; others answer an empty state).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// Jumps to a state by name at a normalized time.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Holds the animator until StopPlayback or its next activation (see the class comment).
    void StartPlayback() { m_playback = true; }
    /// Leaves playback mode; the animator goes on from where it was held.
    void StopPlayback() { m_playback = false; }
    /// Whether it is held in playback mode.
    bool inPlayback() const { return m_playback; }
    /// No usable controller: nothing is animated.
    bool isInert() const { return !m_controller || !m_controller->valid(); }

    /// Advances by `dt` seconds of its clock (the animation pass calls this).
    void Advance(float dt);
    /// The animation pass: every playing animator.
    static void UpdateAll();

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int parameterIndex(std::string_view name, AnimatorParameterType t) const;
    void resetParameters();
    void enter(int state, float time);
    bool conditionsHold(const AnimatorTransition& t) const;
    void fireEvents(float from, float to);
    void applyPose();
    float clipLength() const;

    std::string m_controllerPath;
    std::shared_ptr<AnimatorController> m_controller;
    std::vector<Value> m_values;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    float m_speed = 1;
    int m_state = -1;
    float m_time = 0;
    bool m_entered = false;
    bool m_entryPending = false; ///< events at time 0 are still due
    bool m_reportedInert = false;
    bool m_playback = false;
};

} // namespace engine
