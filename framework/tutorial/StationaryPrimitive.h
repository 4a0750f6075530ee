#pragma once
// The steps shown in place: the finger stands at a position read at construction while its animation
// repeats, timed by a value tween of nothing over the kind's animation length. Each kind gives its
// animation name, its length and what a parent does: the finger follows the parent's position on every
// update, becomes the parent's child at each play, or both. Most kinds only freeze the finger on Pause; the
// others pause the tween as well.
#include "engine/animation/Tween.h"
#include "engine/core/Transform.h"
#include "framework/tutorial/TutorialPrimitiveBase.h"

#include <string>

namespace KWB_Tutorials {

class StationaryPrimitive : public TutorialPrimitiveBase {
public:
    enum class ParentMode { Follow, Child, ChildAndFollow };
    struct Kind {
        ParentMode parentMode = ParentMode::Follow;
        bool pausesTween = false;
    };

    ~StationaryPrimitive() override;

    engine::tween::Tween tween;
    engine::Ref<engine::Transform> parent;

    void Kill() override;
    void Pause() override;
    void Complete() override;
    /// The kind's animation, repeated.
    void DefineAnimation() override;
    /// Kills the old tween, places the finger (under the parent when the kind says) and times one cycle.
    void CreateTweens() override;

protected:
    StationaryPrimitive(engine::Vector3 position, Kind kind);
    StationaryPrimitive(const engine::Transform* transform, Kind kind);

    virtual std::string AnimationName() const = 0;
    /// Seconds of one cycle.
    virtual float CycleLength() const = 0;
    /// Stores the parent; a following kind adds one update listener per call.
    void setParent(engine::Transform* p);
    /// The finger under the parent, when one is set and alive.
    void AttachToParent() const;

    engine::Vector3 m_position;
    Kind m_kind;
};

/// The chain setters of an in-place kind, with SetParent.
template <class Self> class StationaryChain : public PrimitiveChain<Self, StationaryPrimitive> {
public:
    using PrimitiveChain<Self, StationaryPrimitive>::PrimitiveChain;
    Self& SetParent(engine::Transform* p) {
        this->setParent(p);
        return static_cast<Self&>(*this);
    }
};

} // namespace KWB_Tutorials
