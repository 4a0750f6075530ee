#pragma once
// A dress-up piece that can be dragged onto its slot. A piece no slot took flies back to where the drag
// began at 0.1 s per unit of distance; nothing can be dragged or tapped meanwhile.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class BoxCollider2D;
}

class DragablePers : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using Callback = engine::Delegate<void()>;
    static constexpr float kBackSecondsPerUnit = 0.1f;

    inline static engine::Event<> StopMove;
    /// The piece being dragged or flying back.
    inline static engine::Ref<DragablePers> itemBeginDragged;

    engine::Vector3 startPosition;
    bool isInSlot = false;
    bool isCanDrag = true;
    bool isCanTapBack = false;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    /// Flies the dragged piece back to where its drag began.
    void MoveBack();

protected:
    void Awake() override;

private:
    static bool Allowed();

    engine::Ref<engine::Transform> startParent;
    engine::Vector3 positionDestination;
    engine::Ref<engine::BoxCollider2D> boxCol;

    inline static const bool s_reset = engine::StaticReset::Register([] {
        StopMove.Clear();
        itemBeginDragged.reset();
    });
};
