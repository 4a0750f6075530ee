#include "levels/travel/WhileBecameVisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "levels/travel/AObsticle.h"

#include <string_view>

namespace {

/// The nearest component registered as `typeName` on `g` or one of its parents. Lamp posts are found by
/// their registered name, so this file needs no city header.
engine::Component* NearestByName(engine::GameObject* g, std::string_view typeName) {
    for (engine::Transform* t = g->transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            const engine::TypeInfo* info = engine::TypeRegistry::Of(c.get());
            if (info && info->name == typeName) return c.get();
        }
    return nullptr;
}

} // namespace

void WhileBecameVisible::OnBecameInvisible() {
    engine::GameObject* g = gameObject();
    if (!g->activeInHierarchy()) return;
    for (std::string_view lamp : {"LampPostFree", "LampPostSlime"})
        if (engine::Component* c = NearestByName(g, lamp)) engine::TypeRegistry::CallMethod(c, "DestroyLamp");
    if (auto* o = g->GetComponentInParent<AObsticle>()) o->Destroy();
    if (auto* o = g->GetComponent<AObsticle>()) o->Destroy();
}
