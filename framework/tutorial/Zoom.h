#pragma once
// Spreading or pinching at a place ("Zoom_In", "Zoom_Out"). With a parent the finger becomes its child at
// each play; Pause also stops the step's time.
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"
#include "framework/tutorial/ZoomType.h"

class Zoom final : public KWB_Tutorials::StationaryChain<Zoom> {
public:
    Zoom(engine::Vector3 tapPosition, ZoomType type)
        : StationaryChain(tapPosition, {ParentMode::Child, true}), zoomType(type) {}
    Zoom(const engine::Transform* tapTransform, ZoomType type)
        : StationaryChain(tapTransform, {ParentMode::Child, true}), zoomType(type) {}

    ZoomType zoomType;
    engine::Vector3 tapPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Zoom_" + engine::EnumName(zoomType); }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::ZOOM_ANIM_LENGTH; }
};
