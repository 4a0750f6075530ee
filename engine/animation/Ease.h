#pragma once
// Easing curves: a map of linear progress 0..1 onto eased progress (0 at 0, 1 at 1; back and elastic curves
// overshoot in between).
#include "engine/core/EnumNames.h"

namespace engine::tween {

enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Overshoot of the back curves and period of the elastic curves when a tween gives none.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.3f;

/// The eased progress of `t` (clamped to 0..1). `overshoot` shapes the back curves, `period` the elastic
/// ones.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

} // namespace engine::tween

namespace engine::tween {
ENGINE_ENUM_NAMES(engine::tween::Ease, {engine::tween::Ease::Linear, "Linear"},
                  {engine::tween::Ease::InSine, "InSine"}, {engine::tween::Ease::OutSine, "OutSine"},
                  {engine::tween::Ease::InOutSine, "InOutSine"}, {engine::tween::Ease::InQuad, "InQuad"},
                  {engine::tween::Ease::OutQuad, "OutQuad"}, {engine::tween::Ease::InOutQuad, "InOutQuad"},
                  {engine::tween::Ease::InCubic, "InCubic"}, {engine::tween::Ease::OutCubic, "OutCubic"},
                  {engine::tween::Ease::InOutCubic, "InOutCubic"}, {engine::tween::Ease::InQuart, "InQuart"},
                  {engine::tween::Ease::OutQuart, "OutQuart"},
                  {engine::tween::Ease::InOutQuart, "InOutQuart"}, {engine::tween::Ease::InQuint, "InQuint"},
                  {engine::tween::Ease::OutQuint, "OutQuint"},
                  {engine::tween::Ease::InOutQuint, "InOutQuint"}, {engine::tween::Ease::InExpo, "InExpo"},
                  {engine::tween::Ease::OutExpo, "OutExpo"}, {engine::tween::Ease::InOutExpo, "InOutExpo"},
                  {engine::tween::Ease::InCirc, "InCirc"}, {engine::tween::Ease::OutCirc, "OutCirc"},
                  {engine::tween::Ease::InOutCirc, "InOutCirc"}, {engine::tween::Ease::InBack, "InBack"},
                  {engine::tween::Ease::OutBack, "OutBack"}, {engine::tween::Ease::InOutBack, "InOutBack"},
                  {engine::tween::Ease::InElastic, "InElastic"},
                  {engine::tween::Ease::OutElastic, "OutElastic"},
                  {engine::tween::Ease::InOutElastic, "InOutElastic"},
                  {engine::tween::Ease::InBounce, "InBounce"}, {engine::tween::Ease::OutBounce, "OutBounce"},
                  {engine::tween::Ease::InOutBounce, "InOutBounce"});
} // namespace engine::tween
