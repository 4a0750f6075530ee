#pragma once
// A dress-off piece that flies to its place when tapped: 0.3 s after the press it is taken (its sprite
// shows, the drawn part hides, the hulk and spider masks widen) and flies for 1 s to the place tagged "Head"
// (names beginning "mask") or "Body". On landing the place's sprite shows, the piece hides and its collider
// goes off, and ItemInPos reports it (once per piece name and visit).
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "game/flow/GameEnums.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

class TapablePersOff : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    using Callback = engine::Delegate<void()>;
    using Callback2 = engine::Delegate<void(std::string)>;
    static constexpr float kWait = 0.3f;
    static constexpr float kFlight = 1.0f;

    inline static engine::Event<std::string> ItemInPos;
    inline static engine::Event<> MaskTookOff, BodyTookOff;
    /// The piece whose tap is under way.
    inline static engine::Ref<TapablePersOff> itemBeginTapable;

    engine::Vector3 startPosition;
    Heroes currentHero = Heroes::SuperGorva;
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
    void TakeOff();
    void Move(engine::GameObject* target);
    void Landed(engine::GameObject* target);
    void PostEvent(const std::string& nameItem);
    void PostEventTookOff();

    inline static const bool s_reset = engine::StaticReset::Register([] {
        ItemInPos.Clear();
        MaskTookOff.Clear();
        BodyTookOff.Clear();
        itemBeginTapable.reset();
    });
};
