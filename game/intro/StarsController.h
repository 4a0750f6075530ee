#pragma once
// The hub's row of five star slots. The row's truth is the game state's starsStatuses; the slots mirror it
// when CheckFilledStars runs. After a won fight a star named like the winning hero flies into the next free
// slot; when the fifth lands, the row reports AllStarsInPosition.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/intro/FingerRayTap.h"

#include <cstdint>
#include <vector>

/// A slot of the row.
class StarsTaker : public engine::Behaviour {
public:
    bool ExistStar = false;

    bool IsExistStar() const { return ExistStar; }
    void SetExistStarStatus(bool isExistStar) { ExistStar = isExistStar; }
};

/// A flying star; raises StarInPosition when it has landed.
class StarsMove : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& StarInPosition() { return s_starInPosition; }

    engine::Ref<engine::Transform> transf;
    engine::Ref<engine::GameObject> shine;

    void MoveStar(engine::Transform* destination);

private:
    static engine::Event<> s_starInPosition;
    static const bool s_reset;
};

class StarsController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& AllStarsInPosition() { return s_allStarsInPosition; }

    std::vector<engine::Ref<engine::GameObject>> movedStars;
    std::vector<engine::Ref<engine::GameObject>> staticStars;
    engine::Ref<engine::GameObject> parentToStar;
    engine::Ref<engine::GameObject> currentStaticStar;
    engine::Ref<engine::GameObject> currentMovedStar;

    /// Lights the slots of the true entries (never switches a lit slot off).
    void CheckFilledStars();
    /// Reserves the first free slot, appends a true entry and saves the progress; nothing when the row is
    /// full.
    void GetNextFreeStaticStar();
    /// Flies the star named like the current hero to the reserved slot; answers whether one flies.
    bool DetermainationMovedStar();
    void CheckCountFilledStars();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Event<> s_allStarsInPosition;
    static const bool s_reset;
};

/// A small tappable figure: a finger-down on its own 3D collider sets the animator trigger "Touch".
class ScooreTouch : public FingerRayTap {
public:
    engine::Ref<engine::Animator> ScoreAnim;
    std::int32_t LayerMask = ~(1 << 2);

    void ScoreAnimation();

protected:
    void OnRayTapped() override;
    std::int32_t RayMask() const override { return LayerMask; }
};
