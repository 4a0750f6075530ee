/*
 * Moves, turns, scales and fades through coroutines, with one stored handle for each kind of
 * motion. The public operations build a routine and pass it to Restart, which stops the previous
 * one of that kind first, so two do not write the same property in turn. The move, turn and scale
 * loops share one pattern: check that the objects are alive, step, wait for the end of the frame,
 * check again, then test for arrival.
 */
#include "game/toolkit/TransformItem.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "game/toolkit/detail/ColorFades.h"

using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Serves both as Lerp fraction and as step length: at 0.02 s and speed 5 it is 0.1, meaning a
// tenth of the remaining gap or 0.1 units.
float Factor(float speed) {
    return engine::Time::deltaTime() * speed;
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

/// At most `step` units from `a` towards `b`, landing exactly on `b`.
Vector2 Towards(Vector2 a, Vector2 b, float step) {
    // From (0, 0) to (3, 4) with step 1, d is 5 and the result is (0.6, 0.8). Equal points with a
    // step of 0 return b before the division by d.
    const float d = Vector2::Distance(a, b);
    return d <= step ? b : a + (b - a) * (step / d);
}

} // namespace

void TransformItem::Restart(engine::Coroutine& handle, engine::Routine routine) {
    if (handle) StopCoroutine(handle);
    // The new routine's first step runs inside StartCoroutine, so the handle is emptied beforehand
    // and does not name the stopped routine meanwhile.
    handle = {};
    handle = StartCoroutine(std::move(routine));
}

engine::Routine TransformItem::Move(Ref<Transform> from, Ref<Transform> to, float speed, bool constantSpeed) {
    isInMoveNow = true;
    for (;;) {
        Transform* f = from.get();
        const Transform* t = to.get();
        if (!f || !t) co_return;
        // Both positions are read anew for each step, so a moving target is followed.
        const Vector2 here = Flat(f->position()), there = Flat(t->position());
        const Vector2 next =
            constantSpeed ? Towards(here, there, Factor(speed)) : Vector2::Lerp(here, there, Factor(speed));
        f->position({next.x, next.y, 0});
        co_await engine::WaitForEndOfFrame{};
        // Either object may have been destroyed during the wait, so both are checked before they
        // are used again.
        if (!from.alive() || !to.alive()) co_return;
        const float left = Vector2::Distance(Flat(from->position()), Flat(to->position()));
        // Towards returns the target itself on its last step, so an exact 0 can be reached. Lerp
        // only shrinks the gap by a share: from 1 unit at factor 0.1 it takes 51 steps to come
        // within 0.005.
        if (constantSpeed ? left == 0 : left <= 0.005f) {
            isInMoveNow = false;
            co_return;
        }
    }
}

engine::Routine TransformItem::Turn(Ref<Transform> from, Ref<Transform> to, engine::Quaternion angles,
                                    float speed) {
    isInRotateNow = true;
    // With no target transform set, the fixed angles apply; one that was set and later destroyed
    // ends the routine instead. The captured references point to parameters kept in the coroutine
    // frame, so they hold across waits.
    auto target = [&] { return to.isSet() ? to->rotation() : angles; };
    for (;;) {
        if (!from.alive() || (to.isSet() && !to.alive())) co_return;
        from->rotation(engine::Quaternion::Lerp(from->rotation(), target(), Factor(speed)));
        co_await engine::WaitForEndOfFrame{};
        if (!from.alive() || (to.isSet() && !to.alive())) co_return;
        if (from->rotation() == target()) {
            isInRotateNow = false;
            co_return;
        }
    }
}

engine::Routine TransformItem::Grow(Ref<Transform> from, Ref<Transform> to, Vector3 scale, float speed) {
    isInScaleNow = true;
    // Evaluated again for each step and each arrival test, so a target transform whose scale
    // changes is followed.
    auto target = [&] { return to.isSet() ? to->localScale() : scale; };
    for (;;) {
        if (!from.alive() || (to.isSet() && !to.alive())) co_return;
        from->localScale(Vector3::Lerp(from->localScale(), target(), Factor(speed)));
        co_await engine::WaitForEndOfFrame{};
        if (!from.alive() || (to.isSet() && !to.alive())) co_return;
        if (engine::Mathf::Approximately(from->localScale().x, target().x)) {
            isInScaleNow = false;
            co_return;
        }
    }
}

void TransformItem::MoveToCorrectPlace(Transform* from, Transform* to, float speed) {
    Restart(curMover, Move(from, to, speed, false));
}

void TransformItem::MoveToCorrectPlaceTowards(Transform* from, Transform* to, float speed) {
    Restart(curMover, Move(from, to, speed, true));
}

void TransformItem::Rotate(Transform* from, Transform* to, float speed) {
    Restart(curRotator, Turn(from, to, {}, speed));
}

void TransformItem::Rotate(Transform* from, Vector3 to, float speed) {
    Restart(curRotator, Turn(from, nullptr, engine::Quaternion::Euler(to), speed));
}

void TransformItem::Scale(Transform* from, Vector3 to, float speed) {
    Restart(curScaler, Grow(from, nullptr, to, speed));
}

void TransformItem::Scale(Transform* from, Transform* to, float speed) {
    Restart(curScaler, Grow(from, to, {}, speed));
}

void TransformItem::LerpColor(engine::GameObject* go, float colorTarget_a, float speed) {
    // The three colour operations share curColorLerper, so a sprite fade and an interface fade on
    // this item replace each other.
    Restart(curColorLerper, toolkit::detail::SpriteAlphaFade(go, colorTarget_a, speed, false, true));
}

void TransformItem::LerpColor(engine::GameObject* go, engine::Color col, float speed) {
    Restart(curColorLerper, toolkit::detail::SpriteColorFade(go, col, speed));
}

void TransformItem::LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed) {
    Restart(curColorLerper, toolkit::detail::UiAlphaFade(go, colorTarget_a, speed));
}

void TransformItem::StopMover() {
    if (curMover) StopCoroutine(curMover);
}

void TransformItem::StopRotator() {
    if (curRotator) StopCoroutine(curRotator);
}

void TransformItem::StopScale() {
    if (curScaler) StopCoroutine(curScaler);
}

void TransformItem::StopColorLerp() {
    if (curColorLerper) StopCoroutine(curColorLerper);
}
