#pragma once
// The sprites drawn on Gorva in the dress-off scene: each shows its sprite on some events of
// C_LevelControllerOff and hides it on others, bound while enabled through the virtual operations. A leaf
// names its events; AItem itself binds none.
#include "engine/core/Behaviour.h"
#include "game/dress/C_LevelControllerOff.h"

#include <initializer_list>
#include <vector>

class AItem : public engine::Behaviour {
public:
    AItem() = default;
    /// Disables the sprite renderer of its object.
    virtual void On_Deactivate();
    /// Enables it.
    virtual void On_Activate();

protected:
    AItem(std::initializer_list<OffEvent> activateOn, std::initializer_list<OffEvent> deactivateOn)
        : m_activateOn(activateOn), m_deactivateOn(deactivateOn) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(bool on);
    std::vector<OffEvent> m_activateOn, m_deactivateOn;
};

#define GORVA_AITEM(Name, Activate, ...)                                                                     \
    class Name final : public AItem {                                                                        \
    public:                                                                                                  \
        Name() : AItem({OffEvent::Activate}, {__VA_ARGS__}) {}                                               \
    };
GORVA_AITEM(SuperCostumeOff, Super, OffEvent::DeactivateCostume)
GORVA_AITEM(SuperMaskOff, SuperMask, OffEvent::DeactivateMask)
GORVA_AITEM(BatCostumeOff, Bat, OffEvent::DeactivateCostume)
GORVA_AITEM(BatMaskOff, BatMask, OffEvent::DeactivateMask)
GORVA_AITEM(SpiderCostumeOff, Spider, OffEvent::DeactivateCostume)
GORVA_AITEM(SpiderMaskOff, SpiderMask, OffEvent::DeactivateMask)
GORVA_AITEM(IronCostumeOff, Iron, OffEvent::DeactivateCostume)
GORVA_AITEM(IronMaskOff, IronMask, OffEvent::DeactivateMask)
GORVA_AITEM(HulkCostumeOff, Hulk, OffEvent::DeactivateCostume)
GORVA_AITEM(HulkMaskOff, HulkMask, OffEvent::DeactivateMask)
GORVA_AITEM(HideBodyOff, DeactivateCostume, OffEvent::Iron, OffEvent::Hulk, OffEvent::Spider)
GORVA_AITEM(HideDressOff, DeactivateCostume, OffEvent::Bat, OffEvent::Iron, OffEvent::Hulk, OffEvent::Spider,
            OffEvent::Super)
GORVA_AITEM(HideHeadOff, DeactivateMask, OffEvent::HulkMask, OffEvent::SpiderMask)
#undef GORVA_AITEM
