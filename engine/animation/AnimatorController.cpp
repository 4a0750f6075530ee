/*
 * Turns controller JSON into an AnimatorController that refers to clips, states and parameters by
 * index into its vectors. FromJson reads in a fixed order: parameters and clips first, then
 * states, which look up clips, then the default state and the transitions, which look up states
 * and parameters. A problem goes through fail(), which logs it and marks the controller invalid,
 * and reading then goes on where it can, so one load can report several mistakes. The result may
 * therefore be only partly filled, and valid() tells whether it can be used.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/detail/JsonFields.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using animdata::Flag;
using animdata::List;
using animdata::Num;
using animdata::Str;

// The first key with a fitting value wins, in the order int, float, string, bool. Both number
// tests accept any JSON number, so {"int": 2.7} gives the int 2. A value of the wrong type is
// passed over, and with no match the argument is default-constructed.
Argument ReadArgument(const nlohmann::json& e) {
    if (auto it = e.find("int"); it != e.end() && it->is_number()) return it->get<int>();
    if (auto it = e.find("float"); it != e.end() && it->is_number()) return it->get<float>();
    if (auto it = e.find("string"); it != e.end() && it->is_string()) return it->get<std::string>();
    if (auto it = e.find("bool"); it != e.end() && it->is_boolean()) return it->get<bool>();
    return {};
}

} // namespace

// Nothing here sets m_valid back to true, so one failure decides the result whatever is read
// later. It does not stop the caller, which has to skip the bad entry or return itself. m_source
// must be set before the first call, or the log line names no file.
void AnimatorController::fail(const std::string& what) {
    Log::Error("Animator controller " + m_source + ": " + what);
    m_valid = false;
}

// Loading does not reject duplicate names; the first match is returned, so a later state of the
// same name can't be reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
    return FromJson(animdata::ReadFile(file), file.string());
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& root,
                                                                 const std::string& source) {
    auto c = std::make_shared<AnimatorController>();
    c->m_source = source;
    // The order matters: operator[] on a const json object needs the key to exist, so contains()
    // has to be tested first.
    if (!root.is_object() || !root.contains("controller") || !root["controller"].is_object()) {
        c->fail("not a controller file (no \"controller\" object)");
        return c;
    }
    const nlohmann::json& j = root["controller"];

    for (auto& p : List(j, "parameters")) {
        AnimatorParameter par;
        par.name = Str(p, "name");
        std::string type = Str(p, "type");
        auto t = ParseEnum<AnimatorParameterType>(type, true);
        if (!t) {
            // The parameter is left out, so a transition condition that names it logs an error of
            // its own.
            c->fail("parameter '" + par.name + "' has unknown type '" + type + "'");
            continue;
        }
        par.type = *t;
        // A bool default sets just defaultBool, while a number fills all three fields: 2.5 gives
        // float 2.5, int 2 and bool true. Other kinds of value leave the zero defaults.
        if (auto it = p.find("default"); it != p.end()) {
            if (it->is_boolean())
                par.defaultBool = it->get<bool>();
            else if (it->is_number()) {
                par.defaultFloat = it->get<float>();
                par.defaultInt = it->get<int>();
                par.defaultBool = par.defaultFloat != 0;
            }
        }
        c->parameters.push_back(std::move(par));
    }

    for (auto& cj : List(j, "clips")) {
        AnimationClipData clip;
        clip.name = Str(cj, "name");
        clip.length = std::max(0.f, Num(cj, "length", 0));
        clip.loop = Flag(cj, "loop", false);
        for (auto& tj : List(cj, "tracks")) {
            AnimationTrack tr;
            tr.path = Str(tj, "path");
            std::string prop = Str(tj, "property");
            tr.component = Str(tj, "component");
            // A component name decides the kind of track; "property" is then looked up among that
            // component's bindings instead of the built-in names.
            auto p = tr.component.empty() ? ParseEnum<AnimatedProperty>(prop, true)
                                          : std::optional<AnimatedProperty>(AnimatedProperty::Component);
            // An empty optional compares unequal to any value, so an unknown built-in property
            // skips this block and is reported below.
            if (p == AnimatedProperty::Component) {
                if (!TypeRegistry::Find(tr.component)) {
                    c->fail("clip '" + clip.name + "' animates unknown component type '" + tr.component +
                            "'");
                    continue;
                }
                tr.binding = AnimationBindings::FindProperty(tr.component, prop);
                if (!tr.binding) {
                    c->fail("clip '" + clip.name + "' animates '" + tr.component + "." + prop +
                            "', which is not an animatable property");
                    continue;
                }
            }
            if (!p) {
                c->fail("clip '" + clip.name + "' has unknown track property '" + prop + "'");
                continue;
            }
            // Must be set before the keys are read, because the alpha default below depends on it.
            tr.property = *p;
            for (auto& kj : List(tj, "keys")) {
                AnimationKey k;
                k.time = Num(kj, "time", 0);
                auto v = kj.find("value");
                if (v != kj.end()) {
                    if (v->is_array()) {
                        // Elements past the fourth are ignored, and one that isn't a number leaves
                        // 0 in its place without shifting the rest: [1, "x", 3] gives 1, 0, 3, 0.
                        for (std::size_t i = 0; i < v->size() && i < 4; ++i)
                            if ((*v)[i].is_number()) k.value[i] = (*v)[i].get<float>();
                        // A colour given as [1, 0.5, 0] is opaque; without this its alpha would
                        // stay 0.
                        if (tr.property == AnimatedProperty::Color && v->size() < 4) k.value[3] = 1;
                    } else if (v->is_boolean()) {
                        k.value[0] = v->get<bool>() ? 1.f : 0.f;
                    } else if (v->is_number()) {
                        k.value[0] = v->get<float>();
                    } else if (v->is_string()) {
                        k.sprite = v->get<std::string>();
                    }
                }
                tr.keys.push_back(std::move(k));
            }
            // Keys may stand in any order in the file. The stable sort keeps keys of equal time in
            // file order, so two keys at one time can describe a jump.
            std::stable_sort(tr.keys.begin(), tr.keys.end(),
                             [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
            clip.tracks.push_back(std::move(tr));
        }
        for (auto& ej : List(cj, "events")) {
            AnimationEventData e;
            e.time = Num(ej, "time", 0);
            e.function = Str(ej, "function");
            e.argument = ReadArgument(ej);
            if (e.function.empty())
                c->fail("clip '" + clip.name + "' has an event without a function");
            else
                clip.events.push_back(std::move(e));
        }
        // Events that share a time keep their file order.
        std::stable_sort(
            clip.events.begin(), clip.events.end(),
            [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
        c->clips.push_back(std::move(clip));
    }

    for (auto& sj : List(j, "states")) {
        AnimatorStateData st;
        st.name = Str(sj, "name");
        st.speed = Num(sj, "speed", 1);
        std::string clip = Str(sj, "clip");
        if (!clip.empty()) {
            auto it = std::find_if(c->clips.begin(), c->clips.end(), [&](auto& k) { return k.name == clip; });
            // The state is still added, without a clip, so indices stay in step with the file and
            // transitions naming it cause no further errors.
            if (it == c->clips.end())
                c->fail("state '" + st.name + "' uses unknown clip '" + clip + "'");
            else
                st.clip = static_cast<int>(it - c->clips.begin());
        }
        c->states.push_back(std::move(st));
    }
    if (c->states.empty()) c->fail("no states");

    std::string def = Str(j, "defaultState");
    // Without a "defaultState" the first state in the file is the default, or -1 when there are
    // none.
    if (def.empty())
        c->m_defaultState = c->states.empty() ? -1 : 0;
    else if ((c->m_defaultState = c->FindState(def)) < 0)
        c->fail("unknown default state '" + def + "'");

    for (auto& tj : List(j, "transitions")) {
        AnimatorTransition tr;
        std::string from = Str(tj, "from"), to = Str(tj, "to");
        // "AnyState" short-circuits the lookup and leaves tr.from at its initial -1, the mark for
        // any state. A failed lookup also yields -1, so the transition must be dropped here or it
        // would apply to every state.
        if (from != "AnyState" && (tr.from = c->FindState(from)) < 0) {
            c->fail("transition from unknown state '" + from + "'");
            continue;
        }
        if ((tr.to = c->FindState(to)) < 0) {
            c->fail("transition to unknown state '" + to + "'");
            continue;
        }
        tr.hasExitTime = Flag(tj, "hasExitTime", false);
        tr.exitTime = Num(tj, "exitTime", 1);
        bool ok = true;
        for (auto& cj : List(tj, "conditions")) {
            AnimatorCondition cond;
            std::string par = Str(cj, "parameter");
            std::string mode = Str(cj, "mode");
            cond.parameter = c->FindParameter(par);
            // A condition without a mode counts as "If".
            auto m = ParseEnum<AnimatorConditionMode>(mode.empty() ? "If" : mode, true);
            if (cond.parameter < 0) {
                c->fail("transition " + from + " -> " + to + " uses unknown parameter '" + par + "'");
                // The loop goes on to report the remaining conditions, but ok keeps the transition
                // out: with a condition missing it would fire more easily than the file says.
                ok = false;
                continue;
            }
            if (!m) {
                c->fail("transition " + from + " -> " + to + " has unknown condition mode '" + mode + "'");
                ok = false;
                continue;
            }
            cond.mode = *m;
            cond.threshold = Num(cj, "threshold", 0);
            tr.conditions.push_back(cond);
        }
        if (tr.conditions.empty() && !tr.hasExitTime) {
            c->fail("transition " + from + " -> " + to + " has neither conditions nor an exit time");
            ok = false;
        }
        if (ok) c->transitions.push_back(std::move(tr));
    }
    return c;
}

} // namespace engine
