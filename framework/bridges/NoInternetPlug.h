#pragma once
// Shows its plug object while no network is reachable, refreshed once a second of game time while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace KWB {

class NoInternetPlug : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> plug;
    /// Works only while the settings keep asset bundles.
    bool forAssetBundlesOnly = false;

    /// Makes the plug active exactly when no network is reachable.
    void Refresh();
    void OnPointerDown(engine::PointerEventData& e) override;
    /// The repeating refresh (empty while none runs).
    engine::Coroutine action() const { return m_action; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine m_action;
};

} // namespace KWB
