#pragma once
// Drag and drop: a sequence of a press (the length of "Tap_Down"), a drag of the finger through `wayPoints`
// over `duration` seconds (a speed when speed-based) and a release of the same length as the press. Each
// way point reached runs the waypoint listeners, each completed cycle the cycle listeners and the end of
// the sequence the completion listeners. The step's delay is not used.
#include "engine/animation/Sequence.h"
#include "engine/animation/TransformTweens.h"
#include "framework/tutorial/TutorialPrimitiveBase.h"

#include <vector>

class DragNDrop final : public KWB_Tutorials::PrimitiveChain<DragNDrop> {
public:
    using PathType = engine::tween::PathType;
    using PathMode = engine::tween::PathMode;

    /// A Catmull-Rom path between two world positions.
    DragNDrop(engine::Vector3 startPpoint, engine::Vector3 endPoint, float duration);
    DragNDrop(std::vector<engine::Vector3> points, float duration, PathType type = PathType::CatmullRom,
              PathMode mode = PathMode::Full3D);
    DragNDrop(const std::vector<engine::Transform*>& transforms, float duration,
              PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D);
    DragNDrop(const engine::Transform* startPoint, const engine::Transform* endPoint, float duration,
              PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D);
    ~DragNDrop() override;

    engine::tween::Sequence drag;
    std::vector<engine::Vector3> wayPoints;
    PathType type;
    PathMode mode;

    DragNDrop& OnWayPointChange(KWB_Tutorials::TweenCallback callback);
    DragNDrop& SetPathMode(PathMode m);
    DragNDrop& SetPathType(PathType t);

    /// Kills the sequence without completing it: no listener runs.
    void Kill() override;
    void Pause() override;
    /// Kills the sequence, then runs the completion listeners once.
    void Complete() override;
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    void init();
    /// Seconds of the drag part: `duration`, or the path length over `duration` when speed-based.
    float dragSeconds() const;
};
