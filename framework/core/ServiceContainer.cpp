/*
 * Creates one persistent object and one overlay canvas on demand and hands them to the rest of the
 * framework. The accessors and both Instantiate methods first go through CheckContainer or
 * CheckCanvas, and CheckCanvas begins with CheckContainer, so the canvas has a parent to attach
 * to. Only container() looks without creating. The state is two file-level references, which the
 * static reset empties so that a new run builds fresh objects.
 */
#include "framework/core/ServiceContainer.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/core/AgentObject.h"
#include "framework/ui/CanvasConstructor.h"
#if __has_include("engine/ui/EventSystem.h")
#include "engine/ui/EventSystem.h"
#define KWB_HAS_EVENT_SYSTEM 1
#endif
#if __has_include("engine/ui/StandaloneInputModule.h")
#include "engine/ui/StandaloneInputModule.h"
#define KWB_HAS_INPUT_MODULE 1
#endif

#include <cxxabi.h>

namespace KWB {

namespace {
engine::Ref<engine::GameObject> s_container;
engine::Ref<engine::Transform> s_canvas;
const bool s_reset = engine::StaticReset::Register([] {
    s_container.reset();
    s_canvas.reset();
});
} // namespace

namespace detail {
// Copies the demangled text before releasing the buffer, which __cxa_demangle allocates with
// malloc. If demangling fails, the mangled name is returned, and free then receives null, which is
// allowed.
std::string AgentTypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    std::free(d);
    return out;
}

// The refusal is by pointer identity, so it covers the container object alone; its children and
// components are still destroyed as asked, after the given delay.
void DestroyServiceObject(engine::Object* obj, float delay) {
    if (!obj) return;
    if (s_container.alive() && obj == s_container.get()) {
        engine::Log::Error("It is impossible to destroy a service container!");
        return;
    }
    engine::Object::Destroy(obj, delay);
}
} // namespace detail

namespace {
// The module's "force active" option, where the module has one.
template <class M> void ForceActive(M* module) {
    // Decided at compile time: for a module type without forceModuleActive the call is not
    // compiled, so this builds with either kind of module.
    if constexpr (requires(M & m) { m.forceModuleActive(true); })
        module->forceModuleActive(true);
    else
        (void)module;
}
} // namespace

void ServiceContainer::CheckContainer() {
    if (s_container.alive()) return;
    engine::GameObject* go = engine::GameObject::Create("ServiceContainer");
    engine::Object::DontDestroyOnLoad(go);
    // Stored before the child is made, so code that asks for the container from here on finds this
    // one and does not create a second.
    s_container = go;
    engine::GameObject* es = engine::GameObject::Create("EventSystem", go->transform());
#ifdef KWB_HAS_EVENT_SYSTEM
    es->AddComponent<engine::EventSystem>();
#endif
#ifdef KWB_HAS_INPUT_MODULE
    ForceActive(es->AddComponent<engine::StandaloneInputModule>());
#endif
    (void)es;
}

void ServiceContainer::CheckCanvas() {
    CheckContainer();
    if (s_canvas.alive()) return;
    engine::RectTransform* rect = nullptr;
    engine::Canvas* canvas =
        CanvasConstructor::CreateCanvas("ServiceCanvas", engine::RenderMode::ScreenSpaceOverlay, rect);
    canvas->sortingOrder(kCanvasSortingOrder);
    engine::Transform* t = canvas->transform();
    t->SetParent(s_container->transform(), false);
    s_canvas = t;
}

engine::GameObject* ServiceContainer::gameObject() {
    CheckContainer();
    return s_container.get();
}

engine::GameObject* ServiceContainer::container() {
    return s_container.get();
}

engine::RectTransform* ServiceContainer::canvas_container() {
    CheckCanvas();
    // Null if the canvas's transform is not a RectTransform.
    return dynamic_cast<engine::RectTransform*>(s_canvas.get());
}

engine::GameObject* ServiceContainer::Instantiate(const engine::GameObject* original) {
    CheckContainer();
    return engine::Object::Instantiate(original, s_container->transform(), false);
}

engine::GameObject* ServiceContainer::InstantiateUI(const engine::GameObject* original, bool add_beginning) {
    CheckCanvas();
    // Tested after CheckCanvas, so a null template still causes the canvas to be made.
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(original, s_canvas.get(), false);
    if (!copy) return nullptr;
    auto* from = dynamic_cast<const engine::RectTransform*>(original->transform());
    auto* to = dynamic_cast<engine::RectTransform*>(copy->transform());
    if (from && to) to->anchoredPosition(from->anchoredPosition());
    if (add_beginning) copy->transform()->SetAsFirstSibling();
    return copy;
}

} // namespace KWB
