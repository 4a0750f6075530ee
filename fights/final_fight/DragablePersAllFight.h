#pragma once
// The drag side of a final-fight hero card: picked up from the row or from a slot, moved inside the strip
// -20 < x < -7, and on release back to its row place (without its figure), back into its slot, or given its
// figure in a new slot. Cards stop being draggable when the fight ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventInterfaces.h"

class ColourController;

class DragablePersAllFight : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    static constexpr float kStripLeft = -20;
    static constexpr float kStripRight = -7;

    /// The card being dragged now; weak, so it empties with its scene.
    inline static engine::Ref<engine::GameObject> itemBeginDragged;

    bool candrug = true;
    engine::Ref<ColourController> colourController;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    /// Slides the card back to its start position.
    engine::Routine MoveBack();
    void StopDrag() { candrug = false; }

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { itemBeginDragged.reset(); });
};
