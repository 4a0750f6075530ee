/*
 * Forwards each motion request to the TransformItem on the object to be moved, which runs it.
 * Requests reach that item through ItemOf, directly or by way of ItemOn, so a missing object ends
 * in a warning and no motion. An added item is not removed here, so a later request for the same
 * object finds it again and can replace a motion still running.
 */
#include "game/toolkit/TransformExtensions.h"

#include "engine/core/Log.h"
#include "game/toolkit/TransformItem.h"

TransformItem* TransformExtensions::ItemOf(engine::GameObject* go) {
    if (!go) {
        engine::Log::Warning("TransformExtensions: no object to move");
        return nullptr;
    }
    auto* item = go->GetComponent<TransformItem>();
    return item ? item : go->AddComponent<TransformItem>();
}

namespace {

// Turns a null transform into a null object, so ItemOf gives the warning and the callers below
// skip their request on the null result.
TransformItem* ItemOn(engine::Transform* t) {
    return TransformExtensions::ItemOf(t ? t->gameObject() : nullptr);
}

} // namespace

void TransformExtensions::MoveTo(engine::Transform* transform, engine::Transform* to, float speed) {
    if (auto* item = ItemOn(transform)) item->MoveToCorrectPlace(transform, to, speed);
}

void TransformExtensions::MoveTowardsTo(engine::Transform* transform, engine::Transform* to, float speed) {
    if (auto* item = ItemOn(transform)) item->MoveToCorrectPlaceTowards(transform, to, speed);
}

void TransformExtensions::Rotate(engine::Transform* transform, engine::Transform* to, float speed) {
    if (auto* item = ItemOn(transform)) item->Rotate(transform, to, speed);
}

void TransformExtensions::Rotate(engine::Transform* transform, engine::Vector3 to, float speed) {
    if (auto* item = ItemOn(transform)) item->Rotate(transform, to, speed);
}

void TransformExtensions::Scale(engine::Transform* transform, engine::Vector3 to, float speed) {
    if (auto* item = ItemOn(transform)) item->Scale(transform, to, speed);
}

void TransformExtensions::Scale(engine::Transform* transform, engine::Transform* to, float speed) {
    if (auto* item = ItemOn(transform)) item->Scale(transform, to, speed);
}

void TransformExtensions::LerpColor(engine::Transform* transform, float colorTarget_a, float speed) {
    // The transform is dereferenced only once ItemOn has returned an item, which it does not do
    // for a null transform.
    if (auto* item = ItemOn(transform)) item->LerpColor(transform->gameObject(), colorTarget_a, speed);
}

void TransformExtensions::LerpColor(engine::Transform* transform, engine::Color col, float speed) {
    if (auto* item = ItemOn(transform)) item->LerpColor(transform->gameObject(), col, speed);
}

void TransformExtensions::LerpColor(engine::GameObject* go, float colorTarget_a, float speed) {
    // The conditional has type Transform*, so this picks the transform overload even for a null
    // go, and the warning comes from there.
    LerpColor(go ? go->transform() : nullptr, colorTarget_a, speed);
}

void TransformExtensions::LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed) {
    if (auto* item = ItemOf(go)) item->LerpColorUI(go, colorTarget_a, speed);
}
