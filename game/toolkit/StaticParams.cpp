/*
 * Offers motions, fades and immediate colour or layer changes as static calls, next to a few
 * global settings. A motion call wraps its target and speed in a small starter function and hands
 * it to WaitForMotion, which runs it on the object's TransformItem and then polls that item's busy
 * flag until it clears. Colour fades skip this path and come from toolkit::detail. The immediate
 * setters share ForEach, which walks an object and its descendants.
 */
#include "game/toolkit/StaticParams.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/Extensions.h"
#include "game/toolkit/TransformExtensions.h"
#include "game/toolkit/TransformItem.h"
#include "game/toolkit/detail/ColorFades.h"

#include <algorithm>
#include <climits>
#include <random>

namespace Fennrow {

GameDifficulty StaticParams::currentGameDifficulty = GameDifficulty::easy;
bool StaticParams::isSound = true;
bool StaticParams::isMusic = true;

namespace {

// The constant exists for the side effect of registering the reset. The values must match the
// initialisers above, and a new static setting needs its line here too, or it will carry its value
// across a reset.
const bool kReset = engine::StaticReset::Register([] {
    StaticParams::currentGameDifficulty = GameDifficulty::easy;
    StaticParams::isSound = true;
    StaticParams::isMusic = true;
});

// Selects which busy flag a waiting routine watches. Fades have no entry because they are not
// waited for through an item.
enum class Kind { Move, Rotate, Scale };

bool Busy(const TransformItem& item, Kind kind) {
    switch (kind) {
    case Kind::Move:
        return item.isInMoveNow;
    case Kind::Rotate:
        return item.isInRotateNow;
    case Kind::Scale:
        return item.isInScaleNow;
    }
    // Reached only by a value outside the enumerators; it reads as not busy, so a wait would end.
    return false;
}

/// Begins the motion on from's item when started, waits one frame, then while the kind's flag is set.
engine::Routine WaitForMotion(engine::Ref<engine::Transform> from, Kind kind,
                              std::function<void(TransformItem&, engine::Transform*)> begin) {
    // The reference is resolved when the routine runs, not when it was created, so an object
    // destroyed in between ends the routine quietly.
    engine::Transform* f = from.get();
    TransformItem* item = f ? TransformExtensions::ItemOf(f->gameObject()) : nullptr;
    if (!item) co_return;
    // The item may be destroyed during the wait. Checking the reference before each read of the
    // flag ends the wait instead of touching a dead item.
    engine::Ref<TransformItem> held(item);
    begin(*item, f);
    // The flag is first read one frame after the start, so even a motion that is over at once
    // takes a frame.
    co_await engine::NextFrame{};
    while (held.alive() && Busy(*held, kind))
        co_await engine::NextFrame{};
}

// The true argument includes inactive objects. A null object is ignored here, which covers both
// SetColor overloads.
template <class T> void ForEach(engine::GameObject* go, const std::function<void(T&)>& fn) {
    if (!go) return;
    for (T* c : go->GetComponentsInChildren<T>(true))
        fn(*c);
}

template <class T> void SetAlpha(engine::GameObject* go, float a) {
    ForEach<T>(go, [a](T& c) {
        // Reading the whole colour first keeps red, green and blue as they are.
        engine::Color col = c.color();
        col.a = a;
        c.color(col);
    });
}

} // namespace

engine::Routine StaticParams::MoveToCorrectPlace(engine::Transform* from, engine::Transform* to,
                                                 float speed) {
    // The routine may start much later than this call, so the target is held by reference object
    // and looked up only when the motion begins. The other overloads that take a target transform
    // do the same.
    engine::Ref<engine::Transform> target(to);
    return WaitForMotion(from, Kind::Move, [target, speed](TransformItem& item, engine::Transform* f) {
        item.MoveToCorrectPlace(f, target.get(), speed);
    });
}

engine::Routine StaticParams::MoveToCorrectPlaceTowards(engine::Transform* from, engine::Transform* to,
                                                        float speed) {
    engine::Ref<engine::Transform> target(to);
    return WaitForMotion(from, Kind::Move, [target, speed](TransformItem& item, engine::Transform* f) {
        item.MoveToCorrectPlaceTowards(f, target.get(), speed);
    });
}

engine::Routine StaticParams::Rotate(engine::Transform* from, engine::Transform* to, float speed) {
    engine::Ref<engine::Transform> target(to);
    return WaitForMotion(from, Kind::Rotate, [target, speed](TransformItem& item, engine::Transform* f) {
        item.Rotate(f, target.get(), speed);
    });
}

engine::Routine StaticParams::Rotate(engine::Transform* from, engine::Vector3 to, float speed) {
    // The goal is a plain value copied into the starter, so no object has to stay alive for it.
    return WaitForMotion(from, Kind::Rotate, [to, speed](TransformItem& item, engine::Transform* f) {
        item.Rotate(f, to, speed);
    });
}

engine::Routine StaticParams::Scale(engine::Transform* from, engine::Vector3 to, float speed) {
    return WaitForMotion(from, Kind::Scale, [to, speed](TransformItem& item, engine::Transform* f) {
        item.Scale(f, to, speed);
    });
}

engine::Routine StaticParams::Scale(engine::Transform* from, engine::Transform* to, float speed) {
    engine::Ref<engine::Transform> target(to);
    return WaitForMotion(from, Kind::Scale, [target, speed](TransformItem& item, engine::Transform* f) {
        item.Scale(f, target.get(), speed);
    });
}

// The literal's type picks the overload: 1 lands here, 1.f in the one below. The two calls differ
// only in the last flag.
engine::Routine StaticParams::LerpColor(engine::GameObject* go, int colorTarget_a, float speed) {
    return toolkit::detail::SpriteAlphaFade(go, static_cast<float>(colorTarget_a), speed, true, false);
}

engine::Routine StaticParams::LerpColor(engine::GameObject* go, float colorTarget_a, float speed) {
    return toolkit::detail::SpriteAlphaFade(go, colorTarget_a, speed, true, true);
}

engine::Routine StaticParams::LerpColor(engine::GameObject* go, engine::Color col, float speed) {
    return toolkit::detail::SpriteColorFade(go, col, speed);
}

engine::Routine StaticParams::LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed) {
    return toolkit::detail::UiAlphaFade(go, colorTarget_a, speed);
}

engine::Routine StaticParams::LerpColorUI(engine::GameObject* go, float colorTarget_a, float speed,
                                          std::map<std::string, float, std::less<>> exclusions) {
    // The map was taken by value and is moved on, so the caller's own map need not outlive the
    // fade.
    return toolkit::detail::UiAlphaFade(go, colorTarget_a, speed, std::move(exclusions));
}

void StaticParams::SetLayer(engine::Transform* transform, const std::string& layer) {
    if (!transform) return;
    ForEach<engine::SpriteRenderer>(transform->gameObject(),
                                    [&layer](engine::SpriteRenderer& r) { r.sortingLayerName(layer); });
}

void StaticParams::SetColor(engine::GameObject* go, float colorTarget_a) {
    SetAlpha<engine::Image>(go, colorTarget_a);
    SetAlpha<engine::SpriteRenderer>(go, colorTarget_a);
    SetAlpha<engine::Text>(go, colorTarget_a);
}

void StaticParams::SetColor(engine::GameObject* go, engine::Color targetCol) {
    ForEach<engine::Image>(go, [targetCol](engine::Image& c) { c.color(targetCol); });
    ForEach<engine::Text>(go, [targetCol](engine::Text& c) { c.color(targetCol); });
    ForEach<engine::SpriteRenderer>(go, [targetCol](engine::SpriteRenderer& c) { c.color(targetCol); });
}

void StaticParams::PushEffectFireworks() {
    // A missing effect returns without a log line, and before the camera is looked at, so the
    // warning below appears only when the effect was found.
    auto fireworks = engine::Resources::Load<engine::GameObject>("Effects/EffectsFireworks");
    if (!fireworks) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("StaticParams.PushEffectFireworks: no main camera");
        return;
    }
    // Dividing by 2.f keeps the half pixel: a width of 1125 gives 562.5.
    const engine::Vector3 centre =
        camera->ScreenToWorldPoint({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f, 10.f});
    engine::Object::Instantiate(fireworks.get(), centre, engine::Quaternion::identity());
}

std::vector<int> StaticParams::GenerateRandomMas(int max) {
    // A max of 0 passes this check and yields an empty list without a warning.
    if (max < 0) {
        engine::Log::Warning("StaticParams.GenerateRandomMas: a negative count " + std::to_string(max));
        return {};
    }
    // A new generator per call, seeded from the engine's seeded one (not the wall clock), so runs repeat.
    std::mt19937 generator(static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX)));
    // Shuffles by sorting on random keys. With max 3 and keys 70, 12, 40 for 0, 1, 2, the result
    // is 1, 2, 0. Each number is added once, so the output is always a permutation.
    std::vector<std::pair<std::uint32_t, int>> keyed;
    keyed.reserve(static_cast<std::size_t>(max));
    for (int i = 0; i < max; ++i)
        keyed.emplace_back(generator(), i);
    // Equal keys keep ascending numbers, so the result depends on the keys alone and not on the
    // sort's implementation.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed)
        out.push_back(k.second);
    return out;
}

int StaticParams::GetNumberFromName(std::string_view itemName) {
    return Extensions::GetNumberFromName(itemName);
}

bool StaticParams::CkeckIsThisAnimPlaying(const engine::Animator* animator, std::string_view animationName) {
    // A null animator gives false before any state is read.
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(animationName);
}

} // namespace Fennrow
