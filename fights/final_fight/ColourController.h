#pragma once
// A hero card's state in the final fight: its fighting figure (made from Lurra when it stands in a slot),
// its row place and slot, and the pulse hint that starts 500 frames after the controller asks for it, only
// while the card lies in the row.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ColourController : public engine::Behaviour {
public:
    static constexpr int kPulseFrames = 500;
    static constexpr float kPulseEvery = 7;

    engine::Ref<engine::GameObject> Lurra;
    engine::Ref<engine::GameObject> Light;
    bool isFirstDrag = true;
    engine::Vector3 startPosition;
    bool isInSlot = false;
    bool isCanTapBack = false;
    bool isCanDrag = false;
    engine::Ref<engine::Transform> startParentUp;
    engine::Ref<engine::Transform> startParentRoad;
    engine::Vector3 positionDestination;
    bool isStandOnPos = false;
    bool startHit = false;
    bool startTimerScale = false;
    int IDpos = 0;
    float timerScale = 0;
    engine::Ref<engine::GameObject> lurra;

    /// True when the card's first child carries an active, enabled box collider.
    bool hasFigure() const;

    void ReturnToUpPosition();
    void StopScale();
    void StartScale();
    void Scale();
    void ResetScale();
    void CreateLurra();
    void DestroyLurra();
    void StartRedLight();
    void StopRedLight();

public:
    void Awake() override { isCanDrag = true; }
    void Update() override;
};
