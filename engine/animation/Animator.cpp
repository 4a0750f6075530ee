/*
 * Plays a controller's state machine and writes the current clip's values to the object and its
 * children. An Advance moves the time, fires the clip events passed, takes at most one transition
 * and then applies the pose. Parameters set by game code live in m_values and are read when
 * transitions are tested. Clip events call component methods that may destroy the animator or
 * change its state, so a life token and the state are checked after them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/assets/Resources.h"
#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

ActiveList<Animator> s_playing;
const bool s_reset = StaticReset::Register([] { s_playing.Clear(); });

constexpr float kEntry = -1e-6f; ///< "before time 0", so events at 0 fire on entry

// Doubles as part of the warn-once keys, so messages are limited per object path.
std::string Who(const Animator* a) {
    return a->gameObject() ? a->gameObject()->path() : std::string("?");
}

/// Linear sample of a track at `t` (sprite and active: the last key at or before t).
const AnimationKey* Sample(const AnimationTrack& tr, float t, float out[4]) {
    const auto& k = tr.keys;
    if (k.empty()) return nullptr;
    // Index of the first key after t, which needs keys sorted by time. Index 0 means t lies before
    // the first key, whose value is then used.
    std::size_t i = static_cast<std::size_t>(
        std::upper_bound(k.begin(), k.end(), t,
                         [](float v, const AnimationKey& key) { return v < key.time; }) -
        k.begin());
    if (i == 0) {
        std::copy(k[0].value, k[0].value + 4, out);
        return &k[0];
    }
    const AnimationKey& a = k[i - 1];
    // These values cannot be blended, so they hold the key at or before t until the next key is
    // reached. The returned key also carries the sprite path, which is not among the four floats.
    const bool steps = tr.property == AnimatedProperty::Sprite || tr.property == AnimatedProperty::Active ||
                       (tr.binding && tr.binding->kind == PropertyKind::Bool);
    if (i >= k.size() || steps) {
        std::copy(a.value, a.value + 4, out);
        return &a;
    }
    const AnimationKey& b = k[i];
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.f;
    for (int c = 0; c < 4; ++c)
        out[c] = a.value[c] + (b.value[c] - a.value[c]) * f;
    return &a;
}

// Calls the method on every live component that has it, as a plain method, a method with an
// argument or a routine, and not just on the first one found.
void CallOnObject(GameObject* go, const AnimationEventData& e, const std::string& who) {
    bool called = false;
    for (auto& comp : go->components()) {
        Component* c = comp.get();
        if (!c->alive()) continue;
        const TypeInfo* info = TypeRegistry::Of(c);
        if (!info || !(info->FindMethod(e.function) || info->FindArgMethod(e.function) ||
                       info->FindRoutine(e.function)))
            continue;
        TypeRegistry::CallMethod(c, e.function, e.argument);
        called = true;
    }
    if (!called)
        Log::WarningOnce("animevent:" + who + "." + e.function,
                         "Animation event '" + e.function + "' on " + who +
                             ": no component has a method of that name");
}

} // namespace

void Animator::controller(std::string path) {
    m_controllerPath = std::move(path);
    // An empty path clears the controller. The path is kept even when loading gives nothing, so
    // that the inert warning can name it.
    runtimeAnimatorController(
        m_controllerPath.empty() ? nullptr : Resources::Load<AnimatorController>(m_controllerPath));
}

// A new controller begins afresh: the next Advance enters its default state, parameters return to
// their defaults and an inert controller is reported again.
void Animator::runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    m_controller = std::move(c);
    m_reportedInert = false;
    m_entered = false;
    resetParameters();
}

void Animator::resetParameters() {
    m_values.clear();
    if (!m_controller) return;
    for (auto& p : m_controller->parameters)
        m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

// The index of a parameter, but only if the name exists with the type asked for. Otherwise it
// gives -1, which makes setters do nothing and getters return false or 0; without a controller
// this happens with no log line.
int Animator::parameterIndex(std::string_view name, AnimatorParameterType t) const {
    if (!m_controller) return -1;
    int i = m_controller->FindParameter(name);
    if (i < 0 || m_controller->parameters[static_cast<std::size_t>(i)].type != t) {
        std::string n(name);
        Log::WarningOnce("animparam:" + Who(this) + "." + n,
                         "Animator on " + Who(this) + ": parameter '" + n + "' does not exist" +
                             (i >= 0 ? " with that type" : "") + " in " + m_controller->source());
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = parameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        m_values[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = parameterIndex(name, AnimatorParameterType::Trigger); i >= 0)
        m_values[static_cast<std::size_t>(i)].b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Trigger);
    return i >= 0 && m_values[static_cast<std::size_t>(i)].b;
}
void Animator::SetBool(std::string_view name, bool v) {
    if (int i = parameterIndex(name, AnimatorParameterType::Bool); i >= 0)
        m_values[static_cast<std::size_t>(i)].b = v;
}
void Animator::SetInteger(std::string_view name, int v) {
    if (int i = parameterIndex(name, AnimatorParameterType::Int); i >= 0)
        m_values[static_cast<std::size_t>(i)].i = v;
}
void Animator::SetFloat(std::string_view name, float v) {
    if (int i = parameterIndex(name, AnimatorParameterType::Float); i >= 0)
        m_values[static_cast<std::size_t>(i)].f = v;
}
bool Animator::GetBool(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && m_values[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? m_values[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    int i = parameterIndex(name, AnimatorParameterType::Float);
    return i >= 0 ? m_values[static_cast<std::size_t>(i)].f : 0.f;
}

// Also 0 for a state without a clip, so callers must test the length before dividing by it.
float Animator::clipLength() const {
    if (isInert() || m_state < 0) return 0;
    int clip = m_controller->states[static_cast<std::size_t>(m_state)].clip;
    return clip < 0 ? 0 : m_controller->clips[static_cast<std::size_t>(clip)].length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0 || isInert()) return {};
    // Before the first Advance has entered a state, the default state is reported at time 0.
    int st = m_entered ? m_state : m_controller->defaultState();
    if (st < 0) return {};
    const auto& s = m_controller->states[static_cast<std::size_t>(st)];
    float len = s.clip < 0 ? 0 : m_controller->clips[static_cast<std::size_t>(s.clip)].length;
    bool loop = s.clip >= 0 && m_controller->clips[static_cast<std::size_t>(s.clip)].loop;
    float t = m_entered ? std::max(0.f, m_time) : 0.f;
    // The normalized time is not wrapped: 3 seconds into a looping clip of 2 seconds gives 1.5.
    return {s.name, len > 0 ? t / len : 0.f, len, loop};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (isInert() || layer != 0) return;
    int st = m_controller->FindState(state);
    if (st < 0) {
        Log::WarningOnce("animstate:" + Who(this) + "." + std::string(state),
                         "Animator on " + Who(this) + ": state '" + std::string(state) +
                             "' does not exist in " + m_controller->source());
        return;
    }
    // Must come before the time is set, because clipLength() reads the state just entered. A
    // normalized time of 0.5 in a clip of 2 seconds then starts at 1 second.
    enter(st, 0);
    m_time = normalizedTime * clipLength();
    // Starting part of the way in skips the events up to that point; a start at 0 keeps the entry
    // pending so that events at 0 still fire.
    if (m_time > 0) m_entryPending = false;
}

// Only records the new state. m_entryPending makes the next Advance open its event window just
// before 0.
void Animator::enter(int state, float time) {
    m_state = state;
    m_time = time;
    m_entered = true;
    m_entryPending = true;
}

// All conditions must hold, and the exit time too if there is one; a transition with neither holds
// at once. Triggers are only read here and are cleared by Advance when the transition is taken.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const auto& p = m_controller->parameters[static_cast<std::size_t>(c.parameter)];
        const Value& v = m_values[static_cast<std::size_t>(c.parameter)];
        // Integers are compared as floats, because the threshold is a float.
        float num = p.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = true;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = num > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = num < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = num == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = num != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime) {
        float len = clipLength();
        // Counts in clip lengths without wrapping: an exit time of 0.75 on a clip of 2 seconds
        // holds from 1.5 seconds on, later loops included. A state with no length counts as having
        // played once.
        float n = len > 0 ? m_time / len : 1.f;
        if (n < t.exitTime) return false;
    }
    return true;
}

// Calls the events in the window (from, to]; a window that does not move forward, as with zero or
// negative speed, fires none. For a loop of length 1 with an event at 0.2, the window from 0.9 to
// 1.3 covers passes 0 and 1 and fires it at 1.2.
void Animator::fireEvents(float from, float to) {
    if (m_state < 0) return;
    int clipIndex = m_controller->states[static_cast<std::size_t>(m_state)].clip;
    if (clipIndex < 0) return;
    // Copy: an event may change the controller or destroy the object.
    auto keep = m_controller;
    const AnimationClipData& clip = keep->clips[static_cast<std::size_t>(clipIndex)];
    if (clip.events.empty() || to <= from) return;
    auto token = lifeToken();
    GameObject* go = gameObject();
    // Taken before the first call, because the animator may be gone when a later message needs the
    // text.
    std::string who = Who(this);
    int state = m_state;
    auto fire = [&](const AnimationEventData& e) {
        CallOnObject(go, e, who);
        // The token is tested first: after destruction m_state must not be read. A change of state
        // also ends the pass, since the remaining events belong to the old clip.
        return token->alive && m_state == state;
    };
    if (clip.loop && clip.length > 0) {
        long long k0 = static_cast<long long>(std::floor(from / clip.length));
        long long k1 = static_cast<long long>(std::floor(to / clip.length));
        // The entry value lies just below 0 and floors to pass -1, so the count is held at 0 or
        // above.
        for (long long k = std::max(k0, 0LL); k <= k1; ++k)
            for (const auto& e : clip.events) {
                float te = e.time + static_cast<float>(k) * clip.length;
                if (te > from && te <= to && !fire(e)) return;
            }
    } else {
        for (const auto& e : clip.events)
            if (e.time > from && e.time <= to && !fire(e)) return;
    }
}

// Samples each track of the current clip at one shared time and writes the result to the track's
// target. For a clip of 2 seconds, a time of 4.5 gives 0.5 when looping and 2 otherwise.
void Animator::applyPose() {
    if (m_state < 0) return;
    int clipIndex = m_controller->states[static_cast<std::size_t>(m_state)].clip;
    if (clipIndex < 0) return;
    const AnimationClipData& clip = m_controller->clips[static_cast<std::size_t>(clipIndex)];
    float t = std::max(0.f, m_time);
    if (clip.length <= 0)
        t = 0;
    else if (clip.loop)
        t = std::fmod(t, clip.length);
    else
        t = std::min(t, clip.length);
    for (const auto& tr : clip.tracks) {
        // An empty path means the animator's own object; others are looked up from it on each
        // call, so a renamed or removed child is noticed on the next one.
        Transform* target = tr.path.empty() ? transform() : transform()->Find(tr.path);
        if (!target) {
            Log::WarningOnce("animpath:" + Who(this) + "." + tr.path, "Animator on " + Who(this) +
                                                                          ": no child '" + tr.path +
                                                                          "' for clip '" + clip.name + "'");
            continue;
        }
        float v[4];
        const AnimationKey* key = Sample(tr, t, v);
        if (!key) continue;
        switch (tr.property) {
        case AnimatedProperty::LocalPosition:
            target->localPosition({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::LocalRotation:
            // Keys hold Euler angles and are interpolated as such, so the quaternion is built only
            // after sampling.
            target->localRotation(Quaternion::Euler(v[0], v[1], v[2]));
            break;
        case AnimatedProperty::LocalScale:
            target->localScale({v[0], v[1], v[2]});
            break;
        case AnimatedProperty::Color:
            if (Component* c = AnimationBindings::FindColorTarget(target->gameObject()))
                AnimationBindings::SetColor(c, {v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Sprite:
            // The path comes from the key itself, since the sampled floats do not hold it.
            AnimationBindings::SetSprite(target->gameObject(), key->sprite);
            break;
        case AnimatedProperty::Active: {
            bool on = v[0] != 0;
            // SetActive is called only on a change, because this runs on each Advance.
            if (target->gameObject()->activeSelf() != on) target->gameObject()->SetActive(on);
            break;
        }
        case AnimatedProperty::Component:
            // The component is found again on each call and the setter comes from the track;
            // Sample has already held Bool values at their last key, so the setter gets no blended
            // value.
            if (Component* c = AnimationBindings::FindComponent(target->gameObject(), tr.component))
                tr.binding->set(c, v);
            else
                Log::WarningOnce("animcomp:" + Who(this) + "." + tr.path + "." + tr.component,
                                 "Animator on " + Who(this) + ": no " + tr.component + " on '" + tr.path +
                                     "' for clip '" + clip.name + "'");
            break;
        }
    }
}

void Animator::Advance(float dt) {
    if (isInert()) {
        if (!m_reportedInert) {
            // Limits the warning to once per assigned controller, as this is reached on every
            // Advance.
            m_reportedInert = true;
            Log::Warning("Animator on " + Who(this) + " is inert: " +
                         (m_controller ? "controller " + m_controller->source() + " has errors"
                                       : "no controller" + (m_controllerPath.empty()
                                                                ? std::string()
                                                                : " '" + m_controllerPath + "'")));
        }
        return;
    }
    auto token = lifeToken();
    if (!m_entered) enter(m_controller->defaultState(), 0);
    float stateSpeed = m_controller->states[static_cast<std::size_t>(m_state)].speed;
    // Read before the time moves: on the first step after entry the window opens just below 0, so
    // events at time 0 are included.
    float from = m_entryPending ? kEntry : m_time;
    m_entryPending = false;
    m_time += dt * m_speed * stateSpeed;
    fireEvents(from, m_time);
    // An event handler may have destroyed the animator or taken its controller away; the token
    // must be checked before any member.
    if (!token->alive || isInert()) return;

    // Order matters: the first transition that fits wins and the rest wait for the next Advance.
    for (const auto& tr : m_controller->transitions) {
        if (tr.from != -1 && tr.from != m_state) continue;
        // A transition from any state (from is -1) into the state already playing is skipped
        // unless it uses a trigger. With a bool condition that stays true it would otherwise
        // restart the state on each Advance; a trigger is used up, so it restarts only once.
        if (tr.from == -1 && tr.to == m_state) {
            bool usesTrigger =
                std::any_of(tr.conditions.begin(), tr.conditions.end(), [&](const AnimatorCondition& c) {
                    return m_controller->parameters[static_cast<std::size_t>(c.parameter)].type ==
                           AnimatorParameterType::Trigger;
                });
            if (!usesTrigger) continue;
        }
        if (!conditionsHold(tr)) continue;
        // Only the transition taken uses up its triggers. They are cleared before the events
        // below, so a trigger set by one of those handlers lasts until the next Advance.
        for (const auto& c : tr.conditions)
            if (m_controller->parameters[static_cast<std::size_t>(c.parameter)].type ==
                AnimatorParameterType::Trigger)
                m_values[static_cast<std::size_t>(c.parameter)].b = false;
        enter(tr.to, 0);
        m_entryPending = false;
        // This window holds only events at time 0. They fire now, in the same step that first
        // shows the new state, and the pending flag is cleared so that the next Advance does not
        // fire them again.
        fireEvents(kEntry, 0);
        if (!token->alive || isInert()) return;
        break;
    }
    applyPose();
}

// Activation restarts from the default state on the next Advance, while parameter values are kept.
void Animator::OnEngineActivated() {
    m_entered = false;
    m_playback = false;
    s_playing.Add(this);
}

void Animator::OnEngineDeactivated() {
    s_playing.Remove(this);
}

void Animator::UpdateAll() {
    // Events may enable or disable animators.
    s_playing.ForEach([](Animator* a) {
        // Animators under playback stay in the list but are not advanced from here.
        if (!a->isEnabledForHooks() || a->m_playback) return;
        a->Advance(a->m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                       : Time::deltaTime());
    });
}

} // namespace engine
