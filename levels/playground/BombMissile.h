#pragma once
// The thrown spikes and sky bombs of the orange, slug and brown monsters: the missile base with the class's
// own point event and burst cloud. `Leaf` is the class itself, which holds the event.
#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"
#include "levels/playground/CityMissile.h"

template <class Leaf> class BombMissile : public CityMissile {
public:
    using Callback = engine::Delegate<void()>;
    /// Raised when the child clears a missile of this class by a tap or a hero shot.
    inline static engine::Event<> ShotInSpike;

protected:
    engine::Event<>& pointEvent() const override { return ShotInSpike; }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInSpike.Clear(); });
};

/// The orange monster's spikes ("OrangeSpike") and bombs ("OrangeBomb").
class Orange_bomb_controller : public BombMissile<Orange_bomb_controller> {
protected:
    const char* cloudPool() const override { return "OrangeCloud"; }
};

/// The slug monster's spikes ("SlugSpike") and bombs ("SlugBomb").
class Slug_bomb_controller : public BombMissile<Slug_bomb_controller> {
protected:
    const char* cloudPool() const override { return "SlugCloud"; }
};

/// The brown monster's spikes ("SpikeBrown") and bombs ("BombBrown").
class BrownBomb_controller : public BombMissile<BrownBomb_controller> {
protected:
    const char* cloudPool() const override { return "CloudBrown"; }
};

/// The flower monster's spikes ("Spike"), spiked balls ("SpikeBall") and rolling pole ("Perecotipole": an
/// object of exactly that name). The pole rolls to 3 units left of the screen in 3 s and goes back quietly
/// there; a tap bursts it into a "BrownCloud" with a point, a hero shot or the hero without one.
class Spike_controller : public BombMissile<Spike_controller> {
public:
    /// Rolls the pole along the street (`endPos` is not read).
    void MovePerecotiPole(engine::Transform* endPos = nullptr);
    /// The pole's burst with a cloud.
    void DestroyPole();
    /// The pole's quiet return.
    void DestroyPole(bool empty);
    bool isPole() const;

protected:
    const char* cloudPool() const override { return "SlimeCloud"; }
    void Tapped() override;
    void Touched(engine::GameObject* other) override;
};
