/*
 * Poses a hierarchy of bone objects from skeleton data. Setting the data resets the animation
 * state; initialize then finds or creates one part per bone and starts the initial animation, at
 * Awake or on the first use. Activation puts the component in a shared list, which UpdateAll walks
 * to call Advance on each enabled entry. Advance moves the state on, computes the pose and writes
 * it to the parts. Bones, parts and poses share one index.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/assets/Resources.h"
#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

ActiveList<SkeletonAnimation> s_playing;
// The constant is there for its initialiser, which registers the clearing of the list at program
// start.
const bool s_reset = StaticReset::Register([] { s_playing.Clear(); });

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins among equal names. The starting transform itself is not tested.
Transform* FindDescendant(Transform* t, std::string_view name) {
    for (Transform* c : t->children()) {
        if (c->gameObject()->name() == name) return c;
        if (Transform* d = FindDescendant(c, name)) return d;
    }
    return nullptr;
}

std::string Who(const Component* c) {
    return c->gameObject() ? c->gameObject()->path() : std::string("?");
}

} // namespace

void SkeletonAnimation::skeletonDataAsset(std::string path) {
    m_dataPath = std::move(path);
    SetSkeletonData(m_dataPath.empty() ? nullptr : Resources::Load<SkeletonData>(m_dataPath), m_dataPath);
}

// Drops the old tracks, parts and pose. Before Awake only the data is stored and set-up waits;
// afterwards it happens at once. Clearing the report flag lets new bad data be logged again.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data, std::string) {
    m_data = std::move(data);
    m_state = AnimationState(m_data, gameObject() ? Who(this) : std::string("?"));
    m_parts.clear();
    m_pose.clear();
    m_initialized = false;
    m_reportedInert = false;
    if (gameObject() && awoken()) initialize();
}

AnimationState& SkeletonAnimation::animationState() {
    // Starts the initial animation before the caller gets the state, so it cannot later replace an
    // animation the caller sets.
    if (!m_initialized && gameObject()) initialize();
    return m_state;
}

void SkeletonAnimation::initialize() {
    // Set even for inert data, so set-up is not tried again until SetSkeletonData clears it.
    m_initialized = true;
    if (isInert()) return;
    buildParts();
    std::string name = m_initialName.empty() ? m_data->defaultAnimation() : m_initialName;
    if (!name.empty()) m_state.SetAnimation(0, name, m_initialLoop);
    // Fills pose() at once; the part transforms are first written by Advance.
    m_state.ComputePose(m_pose);
}

void SkeletonAnimation::buildParts() {
    m_parts.assign(m_data->bones.size(), Ref<Transform>());
    for (std::size_t i = 0; i < m_data->bones.size(); ++i) {
        const BoneData& b = m_data->bones[i];
        // An object already there is used as it is; only a missing one is created and given the
        // bone's position and sprite.
        Transform* t = FindDescendant(transform(), b.name);
        if (!t) {
            Transform* parent =
                b.parent >= 0 ? m_parts[static_cast<std::size_t>(b.parent)].get() : transform();
            if (!parent) parent = transform();
            GameObject* go = GameObject::Create(b.name, parent);
            go->layer(gameObject()->layer());
            t = go->transform();
            t->localPosition({b.position.x, b.position.y, 0});
            if (!b.sprite.empty()) {
                auto* r = go->AddComponent<SpriteRenderer>();
                r->sprite(Resources::Load<Sprite>(b.sprite));
                r->sortingOrder(m_sortingOrder + b.order);
            }
        }
        m_parts[i] = Ref<Transform>(t);
    }
}

void SkeletonAnimation::sortingOrder(int order) {
    m_sortingOrder = order;
    if (!m_data) return;
    for (std::size_t i = 0; i < m_parts.size() && i < m_data->bones.size(); ++i)
        if (Transform* t = m_parts[i].get())
            if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>())
                r->sortingOrder(order + m_data->bones[i].order);
}

Transform* SkeletonAnimation::BoneTransform(std::string_view bone) const {
    if (!m_data) return nullptr;
    int i = m_data->FindBone(bone);
    // Also null while the parts are not built yet, or once the part object is gone.
    return i >= 0 && static_cast<std::size_t>(i) < m_parts.size() ? m_parts[static_cast<std::size_t>(i)].get()
                                                                  : nullptr;
}

void SkeletonAnimation::Advance(float dt) {
    if (isInert()) {
        if (!m_reportedInert) {
            m_reportedInert = true;
            Log::Warning("Skeleton animation on " + Who(this) + " is inert: " +
                         (m_data ? "data " + m_data->source() + " has errors"
                                 : "no skeleton data" +
                                       (m_dataPath.empty() ? std::string() : " '" + m_dataPath + "'")));
        }
        return;
    }
    if (!m_initialized) initialize();
    // The update may end in this component's destruction. The token is held locally, so it can be
    // checked afterwards without touching a member.
    auto token = lifeToken();
    m_state.Update(dt * m_timeScale);
    if (!token->alive) return;
    m_state.ComputePose(m_pose);
    for (std::size_t i = 0; i < m_parts.size() && i < m_pose.size(); ++i) {
        Transform* t = m_parts[i].get();
        if (!t) continue;
        const BonePose& p = m_pose[i];
        // Deeper parts inherit the scale through the hierarchy. Applied to them as well, a scale
        // of 2 would become 4 one level down.
        const float k = t->parent() == transform() ? m_skeletonScale : 1.f; // children follow their root
        Vector3 lp = t->localPosition();
        // Keeps the part's own z, as bones move only in x and y.
        t->localPosition({p.position.x * k, p.position.y * k, lp.z});
        t->localRotation(Quaternion::Euler(0, 0, p.rotation));
        Vector3 ls = t->localScale();
        t->localScale({p.scale.x * k, p.scale.y * k, ls.z});
    }
}

void SkeletonAnimation::Awake() {
    if (!m_initialized) initialize();
}

void SkeletonAnimation::OnEngineActivated() {
    s_playing.Add(this);
}

void SkeletonAnimation::OnEngineDeactivated() {
    s_playing.Remove(this);
}

void SkeletonAnimation::UpdateAll() {
    s_playing.ForEach([](SkeletonAnimation* s) {
        // Each skeleton picks its own clock here; Advance then applies the time scale, so 0.02 s
        // at 0.5 moves the tracks by 0.01 s.
        if (s->isEnabledForHooks()) s->Advance(s->m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    });
}

} // namespace engine
