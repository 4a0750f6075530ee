/*
 * Fades sprites, pictures and texts frame by frame as coroutines. Each fade keeps a list of weak
 * handles gathered once at its start, so components added later are not touched and destroyed ones
 * are skipped. The two alpha fades drive one running value for the whole list, while the colour
 * fade moves each sprite from its own colour.
 */
#include "game/toolkit/detail/ColorFades.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/ColorLimit.h"

#include <vector>

namespace toolkit::detail {

using engine::Color;
using engine::Ref;

namespace {

template <class T> std::vector<Ref<T>> Collect(const Ref<engine::GameObject>& go) {
    std::vector<Ref<T>> out;
    // A null or destroyed object gives an empty list, which the fades treat like an object with
    // nothing to fade.
    if (engine::GameObject* g = go.get())
        for (T* c : g->GetComponentsInChildren<T>(true))
            out.emplace_back(c);
    return out;
}

float StepLength(float speed) {
    return engine::Time::deltaTime() * speed;
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

/// The colour a sprite fades to: its ColorLimit's static colour, `col`, or its own (left unchanged).
Color TargetOf(const engine::SpriteRenderer& s, Color col) {
    // A limit whose static colour is clear returns the sprite's present colour, not col, so the
    // fade leaves it as it is and counts it as arrived.
    if (const auto* limit = s.GetComponent<ColorLimit>())
        return SameColor(limit->staticColor, Color::clear()) ? s.color() : limit->staticColor;
    return col;
}

} // namespace

bool SameColor(Color a, Color b) {
    const Color d = a - b;
    // Compares squares and so needs no root: a difference of 0.000005 in one channel gives 2.5e-11
    // and counts as equal, 0.00002 gives 4e-10 and does not.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

engine::Routine SpriteAlphaFade(Ref<engine::GameObject> go, float target, float speed, bool withLimits,
                                bool logWhenNone) {
    auto sprites = Collect<engine::SpriteRenderer>(go);
    if (sprites.empty()) {
        if (logWhenNone) engine::Log::Warning(kNoColors);
        co_return;
    }
    // The first sprite sets the start for all: with alphas 1 and 0.2, target 0 and a step of 0.04,
    // both show 0.96 after the first step. Nothing has suspended since Collect, so that entry
    // still refers to a live component.
    float a = sprites.front().rawPointer()->color().a;
    for (;;) {
        a = engine::Mathf::MoveTowards(a, target, StepLength(speed));
        for (const auto& r : sprites) {
            engine::SpriteRenderer* s = r.get();
            if (!s) continue;
            const ColorLimit* limit = withLimits ? s->GetComponent<ColorLimit>() : nullptr;
            if (!limit) {
                s->color(WithAlpha(s->color(), a));
                continue;
            }
            const Color base =
                SameColor(limit->staticColor, Color::clear()) ? s->color() : limit->staticColor;
            // Only the written alpha is capped: with a limit of 0.5 a running value of 0.8 shows
            // as 0.5, while the running value goes on to the target and the end test can still
            // succeed.
            s->color(WithAlpha(base, engine::Mathf::Clamp(a, 0.f, limit->colorLimit)));
        }
        co_await engine::WaitForEndOfFrame{};
        // The exact comparison works because MoveTowards returns the target itself once it is
        // within one step.
        if (a == target) co_return;
    }
}

engine::Routine SpriteColorFade(Ref<engine::GameObject> go, Color col, float speed) {
    auto sprites = Collect<engine::SpriteRenderer>(go);
    if (sprites.empty()) {
        engine::Log::Warning(kNoColors);
        co_return;
    }
    std::vector<Color> noted(sprites.size());
    for (;;) {
        const float t = StepLength(speed);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            engine::SpriteRenderer* s = sprites[i].get();
            if (!s) continue;
            // Noted before the step, so the test after the wait asks whether this step still had a
            // gap to close. Lerp shrinks the gap by a share each time: one channel that is 1 away,
            // at t 0.1, needs about 110 steps to count as equal.
            noted[i] = s->color();
            s->color(Color::Lerp(s->color(), TargetOf(*s, col), t));
        }
        co_await engine::WaitForEndOfFrame{};
        // Every renderer was at its own target when the last step began (a destroyed one counts as done).
        bool arrived = true;
        for (std::size_t i = 0; i < sprites.size() && arrived; ++i) {
            const engine::SpriteRenderer* s = sprites[i].get();
            arrived = !s || SameColor(noted[i], TargetOf(*s, col));
        }
        if (arrived) co_return;
    }
}

engine::Routine UiAlphaFade(Ref<engine::GameObject> go, float target, float speed,
                            std::map<std::string, float, std::less<>> bounds) {
    auto pictures = Collect<engine::Image>(go);
    auto texts = Collect<engine::Text>(go);
    if (pictures.empty()) {
        engine::Log::Warning(kNoColors);
        co_return;
    }
    float a = pictures.front().rawPointer()->color().a;
    for (;;) {
        a = engine::Mathf::MoveTowards(a, target, StepLength(speed));
        for (const auto& r : pictures) {
            engine::Image* p = r.get();
            if (!p) continue;
            const auto bound = bounds.find(p->name());
            // With a bound of 0.6, a rising fade leaves the picture at its last value below 0.6,
            // and a falling one leaves it untouched until the running alpha drops under 0.6. Texts
            // take no bound.
            if (bound == bounds.end() || a < bound->second) p->color(WithAlpha(p->color(), a));
        }
        for (const auto& r : texts)
            if (engine::Text* x = r.get()) x->color(WithAlpha(x->color(), a));
        co_await engine::WaitForEndOfFrame{};
        if (a == target) co_return;
    }
}

} // namespace toolkit::detail
