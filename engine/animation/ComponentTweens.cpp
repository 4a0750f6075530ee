/*
 * Builds tweens that each drive one property of a body, sprite renderer, light or camera. A
 * function first turns away a null component, then wraps the component's getter and setter in
 * lambdas that hold the raw pointer. The lambdas go to Value, or to Tweens::Alpha for the fade,
 * with the component as the tween's target. That target ties the tween to the component's life,
 * which the captured pointers rely on.
 */
#include "engine/animation/ComponentTweens.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::tween {
namespace {
// Logs the refusal and returns a tween that is already killed, so a null component still yields a
// Tween.
Tween Refused(const char* what) {
    Log::Warning(std::string("Tween ") + what + ": the target is null");
    Tween t = Tweens::Empty(0);
    t.Kill();
    return t;
}
} // namespace

Tween Move(Rigidbody2D* b, Vector2 end, float duration) {
    if (!b) return Refused("Move");
    return Value<Vector2>(
        b, [b] { return b->position(); }, [b](Vector2 v) { b->position(v); }, end, duration);
}

Tween MoveX(Rigidbody2D* b, float end, float duration) {
    if (!b) return Refused("MoveX");
    return Value<float>(
        b, [b] { return b->position().x; },
        [b](float x) {
            // Reads y again at each write, so other code can move the body vertically while this
            // runs.
            b->position({x, b->position().y});
        },
        end, duration);
}

Tween Colorize(SpriteRenderer* r, Color end, float duration) {
    if (!r) return Refused("Colorize");
    return Value<Color>(
        r, [r] { return r->color(); }, [r](Color c) { r->color(c); }, end, duration);
}

Tween Fade(SpriteRenderer* r, float alpha, float duration) {
    if (!r) return Refused("Fade");
    // Alpha is given no target here, so WithTarget must add it, as Value does for the others.
    return Tweens::Alpha([r] { return r->color(); }, [r](Color c) { r->color(c); }, alpha, duration)
        .WithTarget(r);
}

Tween Intensity(Light* l, float end, float duration) {
    if (!l) return Refused("Intensity");
    return Value<float>(
        l, [l] { return l->intensity(); }, [l](float v) { l->intensity(v); }, end, duration);
}

Tween OrthoSize(Camera* c, float end, float duration) {
    if (!c) return Refused("OrthoSize");
    return Value<float>(
        c, [c] { return c->orthographicSize(); }, [c](float v) { c->orthographicSize(v); }, end, duration);
}

} // namespace engine::tween
