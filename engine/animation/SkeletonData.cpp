/*
 * Turns skeleton JSON into bones, animations and events held in memory. Bones are read first
 * because animation tracks are then resolved from bone names to indices, and the default animation
 * is checked last, once the animations are known. A bad reference is logged and marks the data
 * invalid, but reading goes on, so one load reports as many problems as it can find. The caller
 * gets an object in either case and has to ask valid() before relying on it.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/detail/JsonFields.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using animdata::List;
using animdata::Num;
using animdata::Str;

// xName picks the field that feeds x: rotation keys pass "angle", so their y just holds def.
std::vector<BoneKey> Keys(const nlohmann::json& j, const char* key, const char* xName, float def) {
    std::vector<BoneKey> out;
    for (auto& k : List(j, key)) {
        BoneKey b;
        b.time = Num(k, "time", 0);
        b.x = Num(k, xName, def);
        b.y = Num(k, "y", def);
        out.push_back(b);
    }
    // Sampling and the duration below rely on time order. The stable sort leaves keys with equal
    // times in file order.
    std::stable_sort(out.begin(), out.end(),
                     [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
    return out;
}

} // namespace

void SkeletonData::fail(const std::string& what) {
    Log::Error("Skeleton data " + m_source + ": " + what);
    m_valid = false;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the animations vector, so adding to that vector afterwards can leave it
// dangling.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::filesystem::path& file) {
    return FromJson(animdata::ReadFile(file), file.string());
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& root, const std::string& source) {
    auto d = std::make_shared<SkeletonData>();
    d->m_source = source;
    // Without the root object there is nothing to read, so this is the one error that ends the
    // load early.
    if (!root.is_object() || !root.contains("skeleton") || !root["skeleton"].is_object()) {
        d->fail("not a skeleton file (no \"skeleton\" object)");
        return d;
    }
    const nlohmann::json& j = root["skeleton"];
    for (auto& bj : List(j, "bones")) {
        BoneData b;
        b.name = Str(bj, "name");
        std::string parent = Str(bj, "parent");
        // The search covers just the bones read so far, so a parent must be listed before its
        // children. A resolved parent index is therefore smaller than the child's own.
        if (!parent.empty() && (b.parent = d->FindBone(parent)) < 0)
            d->fail("bone '" + b.name + "' has unknown parent '" + parent + "'");
        b.position = {Num(bj, "x", 0), Num(bj, "y", 0)};
        b.rotation = Num(bj, "rotation", 0);
        b.scale = {Num(bj, "scaleX", 1), Num(bj, "scaleY", 1)};
        b.sprite = Str(bj, "sprite");
        // Without "order", a bone takes its own index, so later bones get higher values.
        b.order = static_cast<int>(Num(bj, "order", static_cast<float>(d->bones.size())));
        d->bones.push_back(std::move(b));
    }
    for (auto& aj : List(j, "animations")) {
        SkeletonAnimationData a;
        a.name = Str(aj, "name");
        float last = 0;
        for (auto& tj : List(aj, "bones")) {
            BoneTimeline tl;
            std::string bone = Str(tj, "bone");
            if ((tl.bone = d->FindBone(bone)) < 0) {
                d->fail("animation '" + a.name + "' moves unknown bone '" + bone + "'");
                continue;
            }
            tl.translate = Keys(tj, "translate", "x", 0);
            tl.rotate = Keys(tj, "rotate", "angle", 0);
            tl.scale = Keys(tj, "scale", "x", 1);
            // The keys are sorted, so back() holds the latest time of each channel.
            for (auto* keys : {&tl.translate, &tl.rotate, &tl.scale})
                if (!keys->empty()) last = std::max(last, keys->back().time);
            a.timelines.push_back(std::move(tl));
        }
        for (auto& ej : List(aj, "events")) {
            SkeletonEventData e;
            e.time = Num(ej, "time", 0);
            e.name = Str(ej, "name");
            e.intValue = static_cast<int>(Num(ej, "int", 0));
            e.floatValue = Num(ej, "float", 0);
            e.stringValue = Str(ej, "string");
            last = std::max(last, e.time);
            a.events.push_back(std::move(e));
        }
        std::stable_sort(
            a.events.begin(), a.events.end(),
            [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
        // With keys up to 0.5 and an event at 0.8, a missing duration becomes 0.8. A negative one
        // becomes 0.
        a.duration = std::max(0.f, Num(aj, "duration", last));
        // This runs before the push, or the animation would find itself.
        if (d->FindAnimation(a.name)) d->fail("animation '" + a.name + "' is defined twice");
        d->animations.push_back(std::move(a));
    }
    d->m_defaultAnimation = Str(j, "defaultAnimation");
    if (!d->m_defaultAnimation.empty() && !d->FindAnimation(d->m_defaultAnimation))
        d->fail("unknown default animation '" + d->m_defaultAnimation + "'");
    return d;
}

} // namespace engine
