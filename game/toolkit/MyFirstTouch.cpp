/*
 * Listens to the static touch-start event while enabled and logs where each touch began.
 */
#include "game/toolkit/MyFirstTouch.h"

#include "engine/core/Log.h"
#include "engine/input/TouchManager.h"

#include <cstdio>

using engine::gestures::Gesture;
using engine::gestures::TouchManager;
using Handler = engine::Delegate<void(const Gesture&)>;

void MyFirstTouch::OnEnable() {
    TouchManager::OnTouchStart += Handler(this, &MyFirstTouch::OnTouchStart);
}

void MyFirstTouch::OnDisable() {
    // The handler is built anew, so removal matches it by object and method.
    TouchManager::OnTouchStart -= Handler(this, &MyFirstTouch::OnTouchStart);
}

void MyFirstTouch::OnDestroy() {
    // The static event outlives this component, so destruction must not leave a handler behind.
    TouchManager::OnTouchStart -= Handler(this, &MyFirstTouch::OnTouchStart);
}

std::string MyFirstTouch::VectorText(engine::Vector2 v) {
    char text[64];
    // 12.34 and 5 give "(12.3, 5.0)".
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

void MyFirstTouch::OnTouchStart(const Gesture& gesture) {
    engine::Log::Info("Touch in " + VectorText(gesture.position));
}
