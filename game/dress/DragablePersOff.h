#pragma once
// A dress-off piece ("body" or "mask") that can be dragged off Gorva to its place. Taking it shows its own
// sprite and hides the drawn costume or mask; the hulk and spider masks widen to x 1.5 meanwhile. A piece
// no place took flies back to where it lay (0.1 s per unit), restored, and the drawn part shows again.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "game/flow/GameEnums.h"

#include <string_view>

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
} // namespace engine

class DragablePersOff : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    using Callback = engine::Delegate<void()>;
    static constexpr float kBackSecondsPerUnit = 0.1f;
    static constexpr float kWideMaskX = 1.5f;

    inline static engine::Event<> StopMove, MaskTookOff, BodyTookOff, MaskBackOff, BodyBackOff;
    /// The piece being dragged or flying back.
    inline static engine::Ref<DragablePersOff> itemBeginDragged;

    /// Whether a piece of this name is a mask ("mask" prefix).
    static bool IsMask(std::string_view name) { return name.starts_with("mask"); }
    /// Whether the hero's mask is widened while taken.
    static bool WidensMask(Heroes h) { return h == Heroes::GorvaHulk || h == Heroes::SpiderGorva; }
    /// Raises BodyTookOff for "body", MaskTookOff for "mask".
    static void PostEventTookOff(std::string_view name);

    engine::Vector3 startPosition;
    bool isInSlot = false;
    bool isCanDrag = true;
    bool isCanTapBack = false;
    Heroes currentHero = Heroes::SuperGorva;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    /// Flies the dragged piece back to where it lay.
    void MoveBack();

protected:
    void Awake() override;

private:
    static bool Allowed();
    void PostEventBackOff();

    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::BoxCollider2D> boxCol;
    engine::Ref<engine::Transform> startParent;
    engine::Vector3 positionDestination;
    engine::Vector3 startScale{1, 1, 1};

    inline static const bool s_reset = engine::StaticReset::Register([] {
        for (auto* e : {&StopMove, &MaskTookOff, &BodyTookOff, &MaskBackOff, &BodyBackOff})
            e->Clear();
        itemBeginDragged.reset();
    });
};
