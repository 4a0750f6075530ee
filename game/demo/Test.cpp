/*
 * Plays a long scripted sequence of finger hints over points taken from the scene. Start resolves
 * the point lists, collects the steps in playing order and gives them to one FingerTutorial, which
 * then calls Check on its updates to react to input. The tutorial belongs to this object, and it
 * exists only if Start found enough points.
 */
#include "game/demo/Test.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/tutorial/DoubleTap.h"
#include "framework/tutorial/Drag.h"
#include "framework/tutorial/DragNDrop.h"
#include "framework/tutorial/Point.h"
#include "framework/tutorial/Shake.h"
#include "framework/tutorial/Swipe.h"
#include "framework/tutorial/Tap.h"
#include "framework/tutorial/Twist.h"
#include "framework/tutorial/Wipe.h"

namespace {

using KWB_Tutorials::Directions;
using PathType = engine::tween::PathType;
using PathMode = engine::tween::PathMode;
using Loop = engine::tween::LoopType;

// Entries that resolve to null are dropped, so later ones move up: {A, null, B} becomes {A, B}.
// The size checks in Start therefore count usable points, not list entries.
std::vector<engine::Transform*> Raw(const std::vector<engine::Ref<engine::Transform>>& list) {
    std::vector<engine::Transform*> out;
    for (const auto& r : list)
        if (engine::Transform* t = r.get()) out.push_back(t);
    return out;
}

} // namespace

void Test::Start() {
    const std::vector<engine::Transform*> points = Raw(array), starts = Raw(array2);
    // Protects points[0], points[1] and starts[0] below. Returning here leaves finger null, which
    // Check tests for.
    if (points.size() < 2 || starts.empty()) {
        engine::Log::Warning("Test: needs two points in array and one in array2");
        return;
    }
    engine::Transform* first = points[0];
    engine::Transform* second = points[1];
    engine::Transform* start = starts[0];
    // Kept in a variable because the same object is pushed twice below; a setting changed on it
    // affects both places in the sequence.
    auto swipe = std::make_shared<Swipe>(start, points.back());
    swipe->SetLoops(-1);
    auto shake = std::make_shared<Shake>(first);
    shake->SetLoops(-1).SetParent(first);
    auto wipe = std::make_shared<Wipe>(first);
    wipe->SetLoops(5);

    std::vector<KWB_Tutorials::FingerTutorial::Step> steps;
    // The generic parameter lets one helper take a shared pointer to each step class and set its
    // loops before storing it. It holds steps by reference, so it must not be used once steps has
    // been moved into the tutorial.
    auto add = [&steps](auto step, int loops, Loop type = Loop::Restart) {
        step->SetLoops(loops, type);
        steps.push_back(step);
    };
    add(std::make_shared<Drag>(points, 2.f, PathType::Linear, PathMode::Full3D), -1);
    add(std::make_shared<Drag>(points, 2.f, PathType::Linear, PathMode::Full3D), -1, Loop::Yoyo);
    add(std::make_shared<Drag>(points, 2.f, PathType::CatmullRom, PathMode::Full3D), 3);
    add(std::make_shared<DragNDrop>(points, 2.f, PathType::Linear, PathMode::Full3D), -1);
    add(std::make_shared<DragNDrop>(points, 2.f, PathType::CatmullRom, PathMode::Full3D), -1);
    steps.push_back(swipe);
    add(std::make_shared<Tap>(second, false), -1);
    add(std::make_shared<Tap>(second, true), -1);
    steps.push_back(swipe);
    for (Directions d : {Directions::Left, Directions::Right, Directions::Up, Directions::Down})
        add(std::make_shared<Swipe>(start, d), -1);
    add(std::make_shared<Twist>(first, RotationType::ClockWise), -1);
    steps.push_back(shake);
    add(std::make_shared<Twist>(first, RotationType::CounterClockWise), -1);
    for (Directions d : {Directions::Right, Directions::Left, Directions::Up, Directions::Down})
        add(std::make_shared<Point>(first, d), -1);
    steps.push_back(wipe);
    add(std::make_shared<DoubleTap>(first, false), -1);

    // The tutorial takes over the vector, so each step has to be added before this line.
    finger = std::make_unique<KWB_Tutorials::FingerTutorial>(std::move(steps));
    finger->SetLoops(1000).OnUpdate(engine::Delegate<void()>(this, &Test::Check));
    finger->Play();
}

void Test::Check() {
    if (!finger) return;
    const bool touched = engine::Input::touchCount() > 0;
    if (engine::Input::GetMouseButtonDown(0) || touched) {
        if (finger->IsPlaying())
            finger->Hide();
        else
            finger->Show();
    }
    if (engine::Input::GetMouseButtonDown(1) || touched) finger->NextStep();
}
