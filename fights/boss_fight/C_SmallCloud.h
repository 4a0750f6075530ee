#pragma once
// The cloud monster's small storm cloud. A press on it ends the lightning: it raises ShotInCloud, leaves a
// "Hit_Electric" splash for 2 s and is destroyed.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventInterfaces.h"

class C_SmallCloud : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    using Callback = engine::Delegate<void()>;

    /// The child tapped the cloud away.
    inline static engine::Event<> ShotInCloud;

    /// The splash the tap left.
    engine::Ref<engine::GameObject> splash;

    /// The tap's steps.
    void DestroyStrike();
    /// Gives the splash back to its pool, under the pool root.
    void LateDestroySplash();

public:
    void OnPointerDown(engine::PointerEventData& e) override;

private:
    static void giveBack(engine::GameObject* obj);
    bool m_struck = false;

    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInCloud.Clear(); });
};
