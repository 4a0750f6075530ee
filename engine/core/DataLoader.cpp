/*
 * Builds trees of game objects from JSON, for scenes and for templates. Each list entry becomes a
 * root: the object is created or cloned from its template, its components and settings are read,
 * then its children are built the same way. A LoadContext travels through all of it, carrying the
 * object path and field that errors refer to and the fixups that wait until every root exists.
 * Building can be spread over several calls, with the caller keeping the position and the roots in
 * between.
 */
#include "engine/core/DataLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"

#include <cstdint>

namespace engine {

bool DataLoader::strict = false;

namespace {

// Only the fields present are set, so an object cloned from a template keeps its other transform
// values.
void readTransform(const nlohmann::json& j, Transform* t, LoadContext& ctx) {
    std::string base = ctx.field;
    // Looking a field up also points ctx.field at it, so an error raised while decoding names for
    // example "transform.position".
    auto field = [&](const char* k) -> const nlohmann::json* {
        if (!j.contains(k)) return nullptr;
        ctx.field = std::string("transform.") + k;
        return &j[k];
    };
    if (auto* p = field("position")) {
        Vector3 v;
        FieldCodec<Vector3>::Read(*p, v, ctx);
        t->localPosition(v);
    }
    if (auto* r = field("rotation")) {
        Quaternion q;
        FieldCodec<Quaternion>::Read(*r, q, ctx);
        t->localRotation(q);
    }
    if (auto* s = field("scale")) {
        // Starts at one, not zero, so a failed read does not by itself ask for a zero scale. A
        // single number scales evenly: 2 gives (2, 2, 2).
        Vector3 v{1, 1, 1};
        if (s->is_number())
            v = Vector3(s->get<float>(), s->get<float>(), s->get<float>());
        else
            FieldCodec<Vector3>::Read(*s, v, ctx);
        t->localScale(v);
    }
    for (auto& [k, v] : j.items())
        if (k != "position" && k != "rotation" && k != "scale") {
            ctx.field = "transform." + k;
            ctx.Error("unknown transform field");
        }
    ctx.field = base;
}

// A component whose type is not registered is left as it is. The enabled flag is handled here
// because it belongs to Behaviour; a value that is not a boolean counts as true.
void readComponentFields(Component* c, const nlohmann::json& j, LoadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Of(c);
    if (!info) return;
    if (j.contains("enabled"))
        if (auto* b = dynamic_cast<Behaviour*>(c))
            b->enabled(j["enabled"].is_boolean() ? j["enabled"].get<bool>() : true);
    ctx.field.clear();
    detail::ReadRecordFields(*info, j, c, ctx);
}

// Takes an index from 0 to 31 or a layer name. Anything else, such as 32 or an unknown name, is
// reported and falls back to layer 0.
int readLayer(const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
        int l = j.get<int>();
        if (l >= 0 && l < 32) return l;
    } else if (j.is_string()) {
        int l = ProjectSettings::LayerOf(j.get<std::string>());
        if (l >= 0) return l;
    }
    ctx.field = "layer";
    ctx.Error("unknown layer " + j.dump());
    ctx.field.clear();
    return 0;
}

GameObject* buildObject(const nlohmann::json& j, LoadContext& ctx, Transform* parent, int scene, bool tmpl);

// Objects nested deeper than this (templates included) are left out: every walk of a tree recurses.
constexpr int kMaxObjectDepth = 100;
// Counts the levels being built, both children and template loads, through Deeper, which lowers it
// again on every way out of a scope.
int g_depth = 0;
struct Deeper {
    Deeper() { ++g_depth; }
    ~Deeper() { --g_depth; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;
};

void buildChildren(const nlohmann::json& j, LoadContext& ctx, GameObject* g, int scene, bool tmpl) {
    if (!j.contains("children")) return;
    ctx.field = "children";
    if (!j["children"].is_array()) {
        ctx.Error("expected a list of objects");
        ctx.field.clear();
        return;
    }
    // A root's children are built at depth 1, so objects at depth 100 still exist but their
    // children are dropped. The parent itself is kept.
    if (g_depth >= kMaxObjectDepth) {
        ctx.Error("objects nested deeper than " + std::to_string(kMaxObjectDepth) +
                  " levels; the deeper ones are left out");
        ctx.field.clear();
        return;
    }
    ctx.field.clear();
    Deeper deeper;
    std::string path = ctx.objectPath;
    for (auto& ch : j["children"]) {
        buildObject(ch, ctx, g->transform(), scene, tmpl);
        // buildObject may return early with the path still pointing at the failed child, so the
        // parent's path is put back before the next sibling.
        ctx.objectPath = path;
    }
}

// Each key names a component, optionally on a descendant. A bad key is reported and skipped, and
// the remaining overrides still apply.
void applyOverrides(const nlohmann::json& j, GameObject* g, LoadContext& ctx) {
    if (!j.contains("overrides")) return;
    if (!j["overrides"].is_object()) return ctx.Error("'overrides' must be an object");
    std::string path = ctx.objectPath;
    for (auto& [key, fields] : j["overrides"].items()) {
        std::string childPath, type = key;
        // The last colon splits the key: "Body/Hand:Animator" gives child "Body/Hand" and type
        // "Animator", while "Animator" alone means the object itself.
        if (auto colon = key.rfind(':'); colon != std::string::npos) {
            childPath = key.substr(0, colon);
            type = key.substr(colon + 1);
        }
        GameObject* target = g;
        if (!childPath.empty()) {
            Transform* t = g->transform()->Find(childPath);
            if (!t) {
                ctx.Error("override of unknown child '" + childPath + "'");
                continue;
            }
            target = t->gameObject();
        }
        ctx.objectPath = target->path();
        Component* c = detail::FindComponentByTypeName(target, type);
        if (!c) {
            ctx.Error("override of a component the template does not have: " + type);
            continue;
        }
        readComponentFields(c, fields, ctx);
    }
    ctx.objectPath = path;
}

// Returns null when the entry is not an object or its template cannot be had; its children are
// then not built either. Other errors are reported and building goes on.
GameObject* buildObject(const nlohmann::json& j, LoadContext& ctx, Transform* parent, int scene, bool tmpl) {
    if (!j.is_object()) {
        ctx.Error("expected an object");
        return nullptr;
    }
    std::string name =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "GameObject";
    std::string parentPath = ctx.objectPath;
    ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.field.clear();

    GameObject* g = nullptr;
    // With a template, "components" and "rect" are not read; changes to the template's components
    // go through "overrides".
    if (j.contains("template")) {
        std::string path = j["template"].is_string() ? j["template"].get<std::string>() : "";
        std::shared_ptr<GameObject> tpl;
        if (g_depth < kMaxObjectDepth) {
            // Raised during the load so that templates which pull in further templates count
            // towards the same limit.
            Deeper deeper;
            tpl = Resources::Load<GameObject>(path);
        } else {
            ctx.Error("templates nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
        if (!tpl) {
            ctx.field = "template";
            ctx.Error("template '" + path + "' not found or unreadable");
            ctx.field.clear();
            return nullptr;
        }
        // Templates are placed in scene 0, whatever scene was passed in.
        g = Lifecycle::Clone(tpl.get(), false, tmpl ? 0 : scene, parent, false, false);
        if (!g) return nullptr;
        if (tmpl) Lifecycle::MarkTemplate(g);
        // Without a name of its own the object keeps the template's, so the path, which was begun
        // with the default "GameObject", is rebuilt for error messages.
        if (j.contains("name"))
            g->name(name);
        else
            ctx.objectPath = parentPath.empty() ? g->name() : parentPath + "/" + g->name();
        // Runs before this entry's own children are added, so override paths can reach only what
        // came with the template.
        applyOverrides(j, g, ctx);
    } else {
        // Decided before creation, because the kind of transform is chosen when the object is
        // made.
        bool rect = j.contains("rect");
        g = GameObject::CreateDetached(name, rect);
        if (tmpl) Lifecycle::MarkTemplate(g);
        if (parent)
            Lifecycle::AttachChild(g, parent);
        else
            Lifecycle::PlaceRoot(g, tmpl ? 0 : scene);
        if (j.contains("components")) {
            if (!j["components"].is_array())
                ctx.Error("'components' must be a list");
            else
                for (auto& cj : j["components"]) {
                    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                        ctx.Error("a component needs a \"type\"");
                        continue;
                    }
                    std::string type = cj["type"].get<std::string>();
                    // The object already has its transform, so these entries fill that one in
                    // instead of attaching another.
                    if (type == "Transform" || type == "RectTransform") {
                        readComponentFields(g->transform(), cj, ctx);
                        continue;
                    }
                    const TypeInfo* info = TypeRegistry::Find(type);
                    if (!info || !info->isComponent || !info->create) {
                        ctx.Error("unknown component type '" + type + "'");
                        continue;
                    }
                    Component* c = g->AttachUnawake(info->create(), info->hooks, info->order);
                    readComponentFields(c, cj, ctx);
                }
        }
        if (rect) {
            const Transform& t = *g->transform();
            // The rect fields belong to a derived transform; if creation gave a plain Transform
            // there is nothing to read them into.
            if (typeid(t) != typeid(Transform)) {
                ctx.field.clear();
                readComponentFields(g->transform(), j["rect"], ctx);
            } else {
                ctx.Error("RectTransform is not available");
            }
        }
    }
    if (j.contains("tag")) {
        std::string tag = j["tag"].is_string() ? j["tag"].get<std::string>() : "";
        if (!ProjectSettings::IsTag(tag)) {
            ctx.field = "tag";
            ctx.Error("unknown tag '" + tag + "'");
            ctx.field.clear();
        } else {
            g->tag(tag);
        }
    }
    if (j.contains("layer")) g->layer(readLayer(j["layer"], ctx));
    // A value that is not a boolean counts as active.
    if (j.contains("active"))
        Lifecycle::SetActiveSelfQuiet(g, !j["active"].is_boolean() || j["active"].get<bool>());
    if (j.contains("transform")) {
        if (j["transform"].is_object())
            readTransform(j["transform"], g->transform(), ctx);
        else
            ctx.Error("'transform' must be an object");
    }
    static const char* known[] = {"name",       "tag",      "layer",    "active",    "transform", "rect",
                                  "components", "children", "template", "overrides", "id"};
    for (auto& [k, v] : j.items()) {
        // Keys that begin with "//" are accepted and ignored, which lets the data carry notes.
        bool ok = k.starts_with("//");
        for (auto* kk : known)
            ok = ok || k == kk;
        if (!ok) {
            ctx.field = k;
            ctx.Error("unknown object key");
            ctx.field.clear();
        }
    }
    buildChildren(j, ctx, g, scene, tmpl);
    ctx.objectPath = parentPath;
    return g;
}

} // namespace

std::vector<GameObject*> DataLoader::BuildRoots(const nlohmann::json& list, LoadContext& ctx, int sceneHandle,
                                                bool asTemplate) {
    std::vector<GameObject*> roots;
    std::size_t next = 0;
    // SIZE_MAX lifts the budget, so a single step builds the whole list and runs the fixups.
    BuildRootsStep(list, ctx, sceneHandle, asTemplate, next, SIZE_MAX, roots);
    return roots;
}

namespace {
/// Objects an entry makes (itself and its children; a template counts as one).
std::size_t objectsIn(const nlohmann::json& j) {
    std::size_t n = 1;
    if (auto c = j.find("children"); c != j.end() && c->is_array())
        for (auto& child : *c)
            n += objectsIn(child);
    return n;
}
} // namespace

// Returns true when the work is finished, false when it must be called again with the same `ctx`,
// `next` and `roots`. A value that is not a list is reported and counts as finished.
bool DataLoader::BuildRootsStep(const nlohmann::json& list, LoadContext& ctx, int sceneHandle,
                                bool asTemplate, std::size_t& next, std::size_t budget,
                                std::vector<GameObject*>& roots) {
    // The global switch can only turn strictness on; a context that is already strict stays so.
    ctx.strict = ctx.strict || strict;
    if (!list.is_array()) {
        ctx.Error("expected a list of objects");
        return true;
    }
    // The budget is tested between entries, so the last one may overshoot it. With a budget of 10
    // and three entries of 6 objects, the first call builds two (12) and the next call the third.
    // A failed entry is passed over, not retried.
    for (std::size_t made = 0; next < list.size() && made < budget; ++next) {
        const nlohmann::json& j = list[next];
        if (budget != SIZE_MAX) made += objectsIn(j);
        ctx.objectPath.clear();
        if (GameObject* g = buildObject(j, ctx, nullptr, sceneHandle, asTemplate)) roots.push_back(g);
    }
    if (next < list.size()) return false;
    // Resolves "Canvas/Panel/Icon" by finding a root named "Canvas" and looking up "Panel/Icon"
    // below it. If that root lacks the path, later roots of the same name are tried. It refers to
    // the caller's `roots`, so it may be used only while that vector lives.
    ctx.findObject = [&roots](std::string_view path) -> GameObject* {
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (auto* g : roots)
            if (g->name() == first) {
                if (slash == std::string_view::npos) return g;
                if (Transform* t = g->transform()->Find(path.substr(slash + 1))) return t->gameObject();
            }
        return nullptr;
    };
    // Run only after the last entry, so a reference may point to an object listed later. The list
    // is moved out first, so a fixup that adds another does not disturb this loop.
    auto fixups = std::move(ctx.fixups);
    ctx.fixups.clear();
    for (auto& f : fixups)
        f();
    ctx.objectPath.clear();
    ctx.field.clear();
    return true;
}

// Failure is logged and returned as a discarded value, which callers can tell from a file that
// holds a valid JSON null.
nlohmann::json DataLoader::ReadJsonFile(const std::filesystem::path& file) {
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("Cannot read " + file.string());
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    std::string why;
    auto j = formats::Json::Parse(*text, &why);
    if (!j) {
        Log::Error("Malformed JSON in " + file.string() + " (" + why + ")");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return std::move(*j);
}

std::shared_ptr<GameObject> DataLoader::LoadTemplate(const std::filesystem::path& file,
                                                     const std::string& resourcePath) {
    nlohmann::json j = ReadJsonFile(file);
    if (j.is_discarded()) return nullptr;
    if (!j.is_object() || j.contains("objects")) {
        Log::Error(file.string() + ": a template file holds one object");
        return nullptr;
    }
    LoadContext ctx;
    ctx.file = "Resources/" + resourcePath;
    // BuildRoots takes a list, so the single object is wrapped in one.
    nlohmann::json list = nlohmann::json::array({j});
    auto roots = BuildRoots(list, ctx, 0, true);
    if (roots.empty()) return nullptr;
    GameObject* root = roots.front();
    // The pointer owns the root, and its last release goes through Lifecycle instead of a plain
    // delete.
    return std::shared_ptr<GameObject>(root, [](GameObject* g) { Lifecycle::DestroyNow(g); });
}

} // namespace engine
