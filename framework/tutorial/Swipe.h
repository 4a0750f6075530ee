#pragma once
// A swipe in two forms. Position form: the finger stands at a place and the animation ("Swipe_" and the
// direction's name) shows the swipe. Interval form: the finger moves from a start to an end while a
// stationary swipe animation plays, chosen by the longer axis of the move. Pause stops the tween as well.
#include "framework/tutorial/Directions.h"
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Swipe final : public KWB_Tutorials::PrimitiveChain<Swipe, KWB_Tutorials::StationaryPrimitive> {
public:
    enum class SwipeType : int { Position = 0, Interval = 1 };

    Swipe(engine::Vector3 swipePosition, KWB_Tutorials::Directions swipeDirection);
    Swipe(const engine::Transform* swipeTransform, KWB_Tutorials::Directions swipeDirection);
    Swipe(engine::Vector3 start, engine::Vector3 end);
    Swipe(const engine::Transform* start, const engine::Transform* end);

    engine::Vector3 position() const { return m_position; }
    engine::Vector3 startPosition, endPosition;
    KWB_Tutorials::Directions swipeDirection = KWB_Tutorials::Directions::Up;
    SwipeType swipeType;

    void CreateTweens() override;

protected:
    std::string AnimationName() const override;
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::SWIPE_ANIM_LEENGTH; }
};

ENGINE_ENUM_NAMES(Swipe::SwipeType, {Swipe::SwipeType::Position, "Position"},
                  {Swipe::SwipeType::Interval, "Interval"});
