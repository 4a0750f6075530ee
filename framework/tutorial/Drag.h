#pragma once
// Dragging along a path: the finger, pressed ("Tap_Down_Idle"), moves through `dragPositions` (read at
// construction) over `duration` seconds (a speed when speed-based). With a parent the finger becomes its
// child at each play. Pause stops the tween as well.
#include "engine/animation/TransformTweens.h"
#include "framework/tutorial/TutorialPrimitiveBase.h"

#include <vector>

class Drag final : public KWB_Tutorials::PrimitiveChain<Drag> {
public:
    using PathType = engine::tween::PathType;
    using PathMode = engine::tween::PathMode;

    Drag(std::vector<engine::Vector3> positions, float duration, PathType pathType = PathType::Linear,
         PathMode pathMode = PathMode::Full3D);
    Drag(const std::vector<engine::Transform*>& positions, float duration,
         PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);
    Drag(const engine::Transform* startTransform, const engine::Transform* endTransform, float duration,
         PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);
    Drag(engine::Vector3 startPosition, engine::Vector3 endPosition, float duration,
         PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D);
    ~Drag() override;

    engine::tween::Tween tween;
    std::vector<engine::Vector3> dragPositions;
    PathType type;
    PathMode mode;
    engine::Ref<engine::Transform> parent;

    Drag& SetParent(engine::Transform* p);

    void Kill() override;
    void Pause() override;
    /// Kills and forgets the tween, then runs the completion listeners.
    void Complete() override;
    void DefineAnimation() override;
    void CreateTweens() override;
};
