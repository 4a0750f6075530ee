#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Lifecycle::AttachChild(GameObject* g, Transform* parent) {
    g->transform()->m_parent = parent;
    g->transform()->invalidate(); // world values kept as a root no longer hold
    parent->m_children.push_back(g->transform());
    g->m_template = parent->gameObject()->m_template;
    SetSceneRecursive(g, parent->gameObject()->m_sceneHandle);
}

void Lifecycle::MarkTemplate(GameObject* g) {
    g->m_template = true;
    for (auto* c : g->transform()->children())
        MarkTemplate(c->gameObject());
}

void Lifecycle::SetActiveSelfQuiet(GameObject* g, bool active) {
    g->m_activeSelf = active;
}

namespace {
struct Pair {
    const Component* src;
    Component* dst;
    const TypeInfo* info;
};

GameObject* copyTree(const GameObject* src, CloneContext& ctx, std::vector<Pair>& pairs) {
    Transform* st = src->transform();
    bool rect = typeid(*st) != typeid(Transform);
    GameObject* g = GameObject::CreateDetached(src->name(), rect);
    Lifecycle::CopyHeader(src, g);
    Transform* dt = g->transform();
    dt->localPosition(st->localPosition());
    dt->localRotation(st->localRotation());
    dt->localScale(st->localScale());
    ctx.map[src] = g;
    ctx.map[st] = dt;
    if (rect)
        if (const TypeInfo* ti = TypeRegistry::Of(st)) pairs.push_back({st, dt, ti});
    for (auto& c : src->components()) {
        if (c.get() == st || c->destroyPending()) continue;
        const TypeInfo* info = TypeRegistry::Of(c.get());
        if (!info || !info->create) {
            Log::Error("Instantiate: component type is not registered, left out of the copy of " +
                       src->path());
            continue;
        }
        Component* nc = g->AttachUnawake(info->create(), info->hooks, info->order);
        if (auto* sb = dynamic_cast<const Behaviour*>(c.get()))
            if (auto* db = dynamic_cast<Behaviour*>(nc)) db->enabled(sb->enabled());
        ctx.map[c.get()] = nc;
        pairs.push_back({c.get(), nc, info});
    }
    for (auto* ch : st->children()) {
        if (ch->gameObject()->destroyPendingFlag()) continue;
        GameObject* cg = copyTree(ch->gameObject(), ctx, pairs);
        Lifecycle::AttachChild(cg, dt);
    }
    return g;
}
} // namespace

void Lifecycle::CopyHeader(const GameObject* src, GameObject* dst) {
    dst->m_tag = src->m_tag;
    dst->m_layer = src->m_layer;
    dst->m_activeSelf = src->m_activeSelf;
}

GameObject* Lifecycle::Clone(const GameObject* src, bool runHooks, int sceneHandle, Transform* parent,
                             bool worldPositionStays, bool suffix) {
    CloneContext ctx;
    std::vector<Pair> pairs;
    GameObject* g = copyTree(src, ctx, pairs);
    for (auto& p : pairs)
        for (const FieldInfo* f : p.info->AllFields()) {
            try {
                f->copy(p.src, p.dst, ctx);
            } catch (const std::exception& e) {
                Log::Exception(e, "Instantiate: copying field " + f->name + " of " + src->path() + ":");
            }
        }
    if (suffix) g->name(src->name() + "(Clone)");
    if (parent) {
        Vector3 wp = g->transform()->localPosition();
        Quaternion wr = g->transform()->localRotation();
        AttachChild(g, parent);
        if (worldPositionStays) {
            g->transform()->position(wp);
            g->transform()->rotation(wr);
        }
    } else {
        PlaceRoot(g, sceneHandle);
        if (src->transform()->parent()) {
            // A copy of a child object starts at the original's world pose.
            g->transform()->position(src->transform()->position());
            g->transform()->rotation(src->transform()->rotation());
        }
    }
    if (runHooks) Refresh(g);
    return g;
}

} // namespace engine
