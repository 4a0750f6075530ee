#pragma once
// The colour fades shared by TransformItem and Fennrow::StaticParams. Each collects its renderers in its
// first step (so a routine created unstarted collects when started), then steps once at the end of every
// frame, the starting frame included; the end test runs before each later step. A value moving towards a
// target moves by at most (game-time frame length) x speed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include <map>
#include <string>

namespace toolkit::detail {

/// The log line of a fade that finds nothing to fade.
inline constexpr const char* kNoColors = "!!!!!!!!!!!!!!!! No Colors To Lerp";

/// Colour equality of the fades: squared distance of (r, g, b, a) below 1e-10.
bool SameColor(engine::Color a, engine::Color b);

/// Alpha fade of every sprite renderer of `go` and its descendants (inactive ones included). With
/// `withLimits`, renderers carrying a ColorLimit take its static colour and an alpha capped by it. Without
/// renderers it ends at once, writing kNoColors when `logWhenNone`.
engine::Routine SpriteAlphaFade(engine::Ref<engine::GameObject> go, float target, float speed,
                                bool withLimits, bool logWhenNone);

/// Colour fade of every sprite renderer towards `col` (towards its ColorLimit's static colour when it has
/// one, unchanged when that is (0, 0, 0, 0)); ends once every renderer was at its own target at the previous
/// step.
engine::Routine SpriteColorFade(engine::Ref<engine::GameObject> go, engine::Color col, float speed);

/// Alpha fade of every interface picture and text. A picture named in `bounds` takes the running alpha only
/// while it is below that bound. Without pictures it ends at once with kNoColors.
engine::Routine UiAlphaFade(engine::Ref<engine::GameObject> go, float target, float speed,
                            std::map<std::string, float, std::less<>> bounds = {});

} // namespace toolkit::detail
