#pragma once
// Base of the framework's single-instance services. An agent lives on the service container; the first
// component of a type to wake becomes `agent`, a later one removes itself at the end of the frame (its object
// stays). A destroyed agent clears the field.
// @warning Derived classes that override Awake or OnDestroy must call the base's.
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/core/ServiceContainer.h"

#include <string>
#include <typeinfo>

namespace KWB {

namespace detail {
std::string AgentTypeName(const std::type_info& t);
/// Refuses to destroy the service container; otherwise destroys after the delay.
void DestroyServiceObject(engine::Object* obj, float delay);
} // namespace detail

template <class T> class AgentObject : public engine::Behaviour {
public:
    /// The live instance, or null.
    static T* agent() { return s_agent; }

    /// Adds the agent to the service container when there is none.
    static void CheckAgent() {
        if (!s_agent) ServiceContainer::AddComponent<T>();
    }
    /// True when the agent exists; otherwise instantiates the template under the container (false and a
    /// warning when the template is missing).
    static bool CheckAgent(const std::string& template_path) {
        return checkTemplate(template_path, false, false);
    }
    /// The same, instantiated on the service canvas.
    static bool CheckUIAgent(const std::string& template_path, bool add_beginning) {
        return checkTemplate(template_path, true, add_beginning);
    }
    /// Destroys after the delay; the service container itself is never destroyed (an error is logged).
    static void Destroy(engine::Object* obj, float delay = 0) { detail::DestroyServiceObject(obj, delay); }

protected:
    /// Replaces the live instance (services with several live objects pick the current one).
    static void agent(T* a) { s_agent = a; }
    void Awake() override {
        static const bool reset = engine::StaticReset::Register([] { s_agent = nullptr; });
        (void)reset;
        if (s_agent && s_agent != this) {
            engine::Object::Destroy(this);
            return;
        }
        s_agent = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (s_agent == this) s_agent = nullptr;
    }

private:
    static bool checkTemplate(const std::string& path, bool ui, bool add_beginning) {
        if (s_agent) return true;
        auto tmpl = engine::Resources::TryLoad<engine::GameObject>(path);
        if (!tmpl) {
            engine::Log::Warning("Agent " + detail::AgentTypeName(typeid(T)) + ": template not found at " +
                                 path);
            return false;
        }
        if (ui)
            ServiceContainer::InstantiateUI(tmpl.get(), add_beginning);
        else
            ServiceContainer::Instantiate(tmpl.get());
        return true;
    }

    static inline T* s_agent = nullptr;
};

} // namespace KWB
