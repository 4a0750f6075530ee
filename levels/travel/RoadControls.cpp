/*
 * Keeps the drag marker's start state, records drops on the road and plays a timed chain of steps.
 */
#include "levels/travel/RoadControls.h"

#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void DragableRoad::Awake() {
    startPosX = transform()->position();
    coll = GetComponent<engine::Collider2D>();
    rb = GetComponent<engine::Rigidbody2D>();
}

void DropPesonRoad::OnDrop(engine::PointerEventData&) {
    engine::Log::Info("Stand");
    if (DragableRoad::itemBeginDragged.isSet()) DragableRoad::stand = true;
}

void PlayTrain::Start() {
    _chainOfFuncts.push_back(&PlayTrain::AAA);
    _chainOfFuncts.push_back(&PlayTrain::BBB);
    StartCoroutine(StartLevelActions());
}

// A step runs only after the wait returned by the one before it has passed, so order in the vector
// is order in time.
engine::Routine PlayTrain::StartLevelActions() {
    for (std::size_t i = 0; i < _chainOfFuncts.size(); ++i)
        co_await engine::WaitForSeconds(_chainOfFuncts[i]());
}
