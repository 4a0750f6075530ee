#pragma once
// A place off Gorva (tagged "Body" or "Head"): a dragged "body" is taken on the "Body" place, a "mask" on
// the "Head" place; the piece becomes the place's child, deactivated, the place's sprite shows and ItemInPos
// reports it (once per piece name and visit). A place that holds a piece refuses every later drop.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

class DropPesonResiverOff : public engine::Behaviour, public engine::IDropHandler {
public:
    using Callback2 = engine::Delegate<void(std::string)>;

    inline static engine::Event<std::string> ItemInPos;

    /// The object of the place's first child, or null.
    engine::GameObject* itemPosition() const;

    void OnDrop(engine::PointerEventData& e) override;

private:
    void SetParent(const std::string& nameDragableItem);

    inline static const bool s_reset = engine::StaticReset::Register([] { ItemInPos.Clear(); });
};
