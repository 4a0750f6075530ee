#pragma once
// What the city obstacles and the hero call on the hazard behaviour beside an obstacle (crater, hydrant,
// hatch, spider, egg, meteor, box). A hazard derives from it and overrides the calls it answers; the others
// do nothing. `kind` says which hazard it is, so a call reaches only the kind its caller names.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class ObsticleHazard : public engine::Behaviour {
public:
    enum class Kind { Krater, Kran, Luk, Spider, Egg, Meteor, Box };

    virtual Kind kind() const = 0;
    /// Crater, egg: bursts.
    virtual void Explode() {}
    /// Hydrant: readies its valve for a far hit.
    virtual void Prepare() {}
    /// Hydrant, hatch: closes.
    virtual void Close() {}
    /// Spider: drops from its thread.
    virtual void Fall() {}
    /// Spider: crushed by a punch.
    virtual void CrashSpider() {}
    virtual bool isBig() const { return false; }
    /// Hydrant, spider: the point a far hit aims at (null: the obstacle's own transform).
    virtual engine::Transform* GetFarShootPos() { return nullptr; }
    /// Meteor: crashes (on the hero or not).
    virtual void CrashMeteor(bool) {}
    /// Box: bursts without a point.
    virtual void DestroyBox() {}
    /// Egg: a new egg appears under `parent` at the world position `pos`.
    virtual void Appear(engine::Transform*, engine::Vector3) {}

    /// The hazard of that kind on `object`, or null.
    static ObsticleHazard* On(const engine::Component* where, Kind k);
};
