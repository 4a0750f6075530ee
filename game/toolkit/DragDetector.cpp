/*
 * Listens to the global drag events while enabled; OnDrag does all the moving, and the start and
 * end handlers are subscribed but do nothing.
 */
#include "game/toolkit/DragDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchManager.h"
#include "engine/render/Camera.h"

using engine::gestures::Gesture;
using engine::gestures::TouchManager;
using Handler = engine::Delegate<void(const Gesture&)>;

void DragDetector::OnEnable() {
    TouchManager::OnDragStart += Handler(this, &DragDetector::OnDragStart);
    TouchManager::OnDrag += Handler(this, &DragDetector::OnDrag);
    TouchManager::OnDragEnd += Handler(this, &DragDetector::OnDragEnd);
}

void DragDetector::OnDisable() {
    Unsubscribe();
}

void DragDetector::OnDestroy() {
    Unsubscribe();
}

// Called on disable and again on destroy, so it may run twice for one OnEnable. Each handler added
// there needs its matching removal here.
void DragDetector::Unsubscribe() {
    TouchManager::OnDragStart -= Handler(this, &DragDetector::OnDragStart);
    TouchManager::OnDrag -= Handler(this, &DragDetector::OnDrag);
    TouchManager::OnDragEnd -= Handler(this, &DragDetector::OnDragEnd);
}

void DragDetector::OnDragStart(const Gesture&) {}

void DragDetector::OnDragEnd(const Gesture&) {}

void DragDetector::OnDrag(const Gesture& gesture) {
    engine::Log::Info("Drag");
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 point = camera->ScreenToWorldPoint({gesture.position.x, gesture.position.y, 0});
    point.z = 0;
    // The step is a fifth of what remains, so from x 0 towards 10 the object goes to 2, then 3.6.
    // Its z is drawn towards 0 in the same way.
    transform()->position(engine::Vector3::Lerp(transform()->position(), point, 0.2f));
}
