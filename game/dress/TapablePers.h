#pragma once
// A dress-up piece that flies to its slot when tapped: 0.3 s after the press (a game delayed call) it flies
// for 1 s to the head slot ("Mask" names) or the body slot. On landing it hides, its collider goes off, and
// its row's show, hide and count events are raised (once per piece name and visit). The start of a drag
// kills the game's tweens, so a flight that has not begun is cancelled.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "game/dress/DressPieces.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

class TapablePers : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    using Callback = engine::Delegate<void()>;
    using Callback2 = engine::Delegate<void(std::string)>;
    static constexpr float kWait = 0.3f;
    static constexpr float kFlight = 1.0f;

    inline static engine::Event<std::string> RacconOneItemDressed;
    inline static engine::Event<> ActivateSuper, ActivateSpider, ActivateIron, ActivateHulk, ActivateBat;
    inline static engine::Event<> ActivateIronMask, ActivateBatMask, ActivateSpiderMask, ActivateHulkMask,
        ActivateSuperMask;
    inline static engine::Event<> HideBody, HideHead;
    /// The piece whose tap is under way.
    inline static engine::Ref<TapablePers> itemBeginTapable;
    /// The show or hide event `e` of this class.
    static engine::Event<>& ShowEvent(DressEvent e);

    engine::Vector3 startPosition;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::Transform> startParent;
    engine::Ref<engine::SpriteRenderer> sprite;
    float speed = 0;

    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void On_StopMove();
    void Move(engine::GameObject* target);
    void Landed(engine::GameObject* target);
    void PostEvent(engine::GameObject* target);

    inline static const bool s_reset = engine::StaticReset::Register([] {
        RacconOneItemDressed.Clear();
        for (int i = 0; i <= static_cast<int>(DressEvent::HideHead); ++i)
            ShowEvent(static_cast<DressEvent>(i)).Clear();
        itemBeginTapable.reset();
    });
};
