// World values kept by transforms: after every kind of change to a transform or a parent they equal, bit
// for bit, what the parent chain gives.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class TransformCacheTest : public engine::testing::EngineFixture {};

/// What the chain gives, computed without any kept value.
void ExpectMatchesChain(const Transform* t, const std::string& when) {
    const Transform* p = t->parent();
    // The position goes through the parent's own point mapping, while rotation and scale below are
    // rebuilt from local values alone.
    const Vector3 pos = p ? p->TransformPoint(t->localPosition()) : t->localPosition();
    EXPECT_EQ(t->position(), pos) << when << " " << t->gameObject()->name();
    Quaternion rot = t->localRotation();
    Vector3 scale = t->localScale();
    // Filled from the nearest parent upwards, so reading it in reverse starts at the root.
    std::vector<const Transform*> up;
    for (const Transform* a = p; a; a = a->parent())
        up.push_back(a);
    if (!up.empty()) {
        Quaternion r = up.back()->localRotation();
        Vector3 s = up.back()->localScale();
        for (auto it = up.rbegin() + 1; it != up.rend(); ++it) {
            // The comparison is exact, so the order of the products and the normalizing after each
            // one matter: another grouping could differ in the last bits.
            r = (r * (*it)->localRotation()).normalized();
            s = Vector3::Scale(s, (*it)->localScale());
        }
        // The transform's own rotation comes last. One without a parent skips this block and keeps
        // its local rotation as it is, not normalized.
        rot = (r * rot).normalized();
        scale = Vector3::Scale(s, scale);
    }
    EXPECT_EQ(t->rotation(), rot) << when << " " << t->gameObject()->name();
    EXPECT_EQ(t->lossyScale(), scale) << when << " " << t->gameObject()->name();
    Vector3 o, x, y;
    t->WorldFrame(o, x, y);
    // WorldFrame yields an origin and two points, not directions: x and y are where the unit
    // points of those axes land, offset included.
    EXPECT_EQ(o, t->TransformPoint({0, 0, 0})) << when;
    EXPECT_EQ(x, t->TransformPoint({1, 0, 0})) << when;
    EXPECT_EQ(y, t->TransformPoint({0, 1, 0})) << when;
    // Descends to the children, so one call on a root checks its whole tree.
    for (const Transform* c : t->children())
        ExpectMatchesChain(c, when);
}

TEST_F(TransformCacheTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    auto* root = GameObject::Create("Root")->transform();
    auto* mid = GameObject::Create("Mid", root)->transform();
    auto* leaf = GameObject::Create("Leaf", mid)->transform();
    auto* other = GameObject::Create("Other")->transform();
    // Uneven values and angles make rounding visible, so a result reached by another route is
    // unlikely to match by chance.
    root->localPosition({1.3f, -2.7f, 0.1f});
    root->localEulerAngles({0, 0, 33.3f});
    mid->localPosition({0.7f, 0.9f, 0});
    mid->localScale({1.5f, 0.75f, 1});
    mid->localEulerAngles({0, 0, -71.1f});
    leaf->localPosition({2.2f, -0.4f, 0});
    other->localPosition({-5, 3, 0});
    other->localEulerAngles({0, 0, 12});

    // The changes build on one another. The first case only reads, which gives the transforms
    // world values to keep; each later change then has to renew values that the check before it
    // has already read.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first query", [] {}},
        {"root moved",
         [&] {
             root->localPosition({4.1f, 0.3f, 0});
         }},
        {"root turned",
         [&] {
             root->Rotate({0, 0, 17.5f});
         }},
        {"root scaled",
         [&] {
             root->localScale({0.5f, 2.f, 1});
         }},
        {"mid moved in world space",
         [&] {
             mid->position({-1.1f, 6.6f, 0});
         }},
        {"leaf turned in world space",
         [&] {
             leaf->rotation(Quaternion::Euler({0, 0, 200}));
         }},
        {"mid to another parent, world pose kept", [&] { mid->SetParent(other, true); }},
        {"other moved after",
         [&] {
             other->Translate({0.25f, -0.5f, 0});
         }},
        {"mid to another parent, local pose kept", [&] { mid->SetParent(root, false); }},
        {"mid made a root", [&] { mid->SetParent(nullptr, true); }},
        {"mid back under root", [&] { mid->SetParent(root, true); }},
        {"children detached", [&] { root->DetachChildren(); }},
    };
    for (auto& [when, change] : changes) {
        change();
        // Which transforms are roots changes along the way: mid becomes one when it is detached,
        // and the others are reached through their parents.
        for (auto* t : {root, mid, leaf, other})
            if (!t->parent()) ExpectMatchesChain(t, when);
    }
}

TEST_F(TransformCacheTest, CloneUnderAParentTakesItsPlaceInTheWorld) {
    auto* parent = GameObject::Create("Parent")->transform();
    parent->localPosition({10, 5, 0});
    parent->localEulerAngles({0, 0, 45});
    auto* src = GameObject::Create("Src");
    src->transform()->localPosition({1, 2, 0});
    (void)src->transform()->position();
    // Src's world position has just been read as (1, 2, 0). A copy that carried this value along
    // would disagree with its chain under a turned parent at (10, 5, 0).
    auto* copy = Object::Instantiate(src, parent, false);
    ASSERT_NE(copy, nullptr);
    ExpectMatchesChain(parent, "clone");
    // The check above has read the copy's world values, so this move shows whether the copy
    // follows its new parent.
    parent->localPosition({-3, 0, 0});
    ExpectMatchesChain(parent, "parent moved");
}

} // namespace
