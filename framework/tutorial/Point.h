/*
 * Plugs a pointing gesture into the in-place step: the base places the finger, repeats the
 * animation and times the cycle, while this class gives the animation name and length. The default
 * Kind{} means a parent's position is followed on updates and Pause leaves the tween running.
 */
#pragma once
// Pointing at a place from one side ("Point_" and the direction's name), right unless told.
#include "framework/tutorial/Directions.h"
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Point final : public KWB_Tutorials::StationaryChain<Point> {
public:
    explicit Point(engine::Vector3 pointPosition,
                   KWB_Tutorials::Directions pointDirection = KWB_Tutorials::Directions::Right)
        : StationaryChain(pointPosition, Kind{}), direction(pointDirection) {}
    explicit Point(const engine::Transform* pointTransform,
                   KWB_Tutorials::Directions pointDirection = KWB_Tutorials::Directions::Right)
        : StationaryChain(pointTransform, Kind{}), direction(pointDirection) {}

    // Read each time the animation name is built, so a changed value shows from the next Play.
    KWB_Tutorials::Directions direction;
    engine::Vector3 pointPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Point_" + engine::EnumName(direction); }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::POINT_ANIM_LENGTH; }
};
