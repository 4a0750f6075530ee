#pragma once
// The sprites drawn on Gorva in the dress-up scene. An ItemListener (a costume or mask part, hidden at first)
// shows its sprite on its row's show event; a HideItem (a part of Gorva's own figure) hides it on its hide
// event. Each listens on both DropPesonResiver and TapablePers while enabled. A leaf names its event.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/dress/DressPieces.h"

namespace engine {
class SpriteRenderer;
}

/// The common part: a sprite, the event it follows and what it does on it.
class DressSpriteListener : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    DressSpriteListener(DressEvent event, bool show) : m_event(event), m_show(show) {}
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

private:
    DressEvent m_event;
    bool m_show;
};

class ItemListener : public DressSpriteListener {
protected:
    explicit ItemListener(DressEvent event) : DressSpriteListener(event, true) {}
    /// Shows the sprite.
    void On_Activate() { Apply(); }
};

class HideItem : public DressSpriteListener {
protected:
    explicit HideItem(DressEvent event) : DressSpriteListener(event, false) {}
    /// Hides the sprite.
    void On_Deactivate() { Apply(); }
};

#define GORVA_DRESS_LEAF(Name, Base, Event)                                                                  \
    class Name final : public Base {                                                                         \
    public:                                                                                                  \
        Name() : Base(DressEvent::Event) {}                                                                  \
    };
GORVA_DRESS_LEAF(SuperCostume, ItemListener, Super)
GORVA_DRESS_LEAF(SuperMask, ItemListener, SuperMask)
GORVA_DRESS_LEAF(BatCostume, ItemListener, Bat)
GORVA_DRESS_LEAF(BatMask, ItemListener, BatMask)
GORVA_DRESS_LEAF(SpiderCostume, ItemListener, Spider)
GORVA_DRESS_LEAF(SpiderMask, ItemListener, SpiderMask)
GORVA_DRESS_LEAF(IronCostume, ItemListener, Iron)
GORVA_DRESS_LEAF(IronMask, ItemListener, IronMask)
GORVA_DRESS_LEAF(HulkCostume, ItemListener, Hulk)
GORVA_DRESS_LEAF(HulkMask, ItemListener, HulkMask)
GORVA_DRESS_LEAF(HideBody, HideItem, HideBody)
GORVA_DRESS_LEAF(HideHead, HideItem, HideHead)
#undef GORVA_DRESS_LEAF
