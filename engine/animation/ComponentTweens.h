#pragma once
// Tweens of engine components other than transforms. Each has the component as its target and is dropped once
// the component is destroyed. UI values (image fill and colour, text colour, canvas-group alpha, slider
// value, anchored position) use Tweens::To / Tweens::Alpha over the component's getter and setter with
// WithTarget.
#include "engine/animation/Tweens.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class Light;
class Camera;
} // namespace engine

namespace engine::tween {

/// A body's world position (through Rigidbody2D::position), or its x alone.
Tween Move(Rigidbody2D* body, Vector2 end, float duration);
Tween MoveX(Rigidbody2D* body, float end, float duration);
Tween Colorize(SpriteRenderer* r, Color end, float duration);
Tween Fade(SpriteRenderer* r, float alpha, float duration);
Tween Intensity(Light* light, float end, float duration);
Tween OrthoSize(Camera* camera, float end, float duration);

/// A value through a getter and setter (std::functions or lambdas), tied to `target`'s life (e.g. an image's
/// fill amount).
template <class T, class Get, class Set>
Tween Value(const Object* target, Get get, Set set, T end, float duration) {
    return Tweens::To<T>(std::move(get), std::move(set), end, duration).WithTarget(target);
}

} // namespace engine::tween
