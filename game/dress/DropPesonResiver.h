#pragma once
// A slot on Gorva (tagged "Body" or "Head"). A dragged piece dropped on it is taken when its name and the
// slot's tag make a row of DressPieces: it becomes the slot's child, deactivated, and the row's show event,
// hide event and the count event are raised. A piece name counts once per visit; a filled slot refuses
// every later drop and slot tap.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventInterfaces.h"
#include "game/dress/DressPieces.h"

#include <string>

class DropPesonResiver : public engine::Behaviour,
                         public engine::IDropHandler,
                         public engine::IPointerDownHandler {
public:
    using Callback = engine::Delegate<void()>;
    using Callback2 = engine::Delegate<void(std::string)>;

    inline static engine::Event<std::string> RacconOneItemDressed;
    inline static engine::Event<> DogOneItemDressed;
    inline static engine::Event<> ActivateSuper, ActivateSpider, ActivateIron, ActivateHulk, ActivateBat;
    inline static engine::Event<> ActivateIronMask, ActivateBatMask, ActivateSpiderMask, ActivateHulkMask,
        ActivateSuperMask;
    inline static engine::Event<> HideBody, HideHead;
    /// The show or hide event `e` of this class.
    static engine::Event<>& ShowEvent(DressEvent e);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> player;

    /// The object of the slot's first child, or null.
    engine::GameObject* itemPosition() const;

    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;

private:
    void SetParent(engine::GameObject* piece);

    inline static const bool s_reset = engine::StaticReset::Register([] {
        RacconOneItemDressed.Clear();
        DogOneItemDressed.Clear();
        for (int i = 0; i <= static_cast<int>(DressEvent::HideHead); ++i)
            ShowEvent(static_cast<DressEvent>(i)).Clear();
    });
};
