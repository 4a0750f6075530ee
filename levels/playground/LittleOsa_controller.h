#pragma once
// The osa monster's little osas ("LittleOsa"): the body flies on from way point to way point (0.5 s per
// unit, never back to the point it is leaving) until a tap, a hero shot, the hero or the street bursts it
// into a "SlimeCloud" at the body. An osa without a second way point apart from the one it is at does not
// fly (one log line).
#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"
#include "levels/playground/CityMissile.h"

class LittleOsa_controller : public CityMissile {
public:
    using Callback = engine::Delegate<void()>;
    inline static engine::Event<> ShotInSpike;

    /// The way points the body flies between.
    std::vector<engine::Ref<engine::Transform>> poses;
    /// The visible figure.
    engine::Ref<engine::GameObject> body;
    /// The way point the body reached last.
    engine::Ref<engine::Transform> lastPos;
    /// The object tagged "Player".
    engine::Ref<engine::GameObject> player;
    bool canMove = true;
    bool rotate = false;

    /// Starts the endless flight.
    void Move();
    /// Pushes the osa away from the player object (nothing at no distance).
    void Attack();
    /// The burst.
    void DestroySpike();
    void DestroySpike(const std::string&) override { DestroySpike(); }
    /// Stops the flight and puts the body back at the osa's centre (its local origin), so a reissued osa
    /// starts from where it is placed.
    void SetBodyInCenter();

public:
    void Awake() override;
    void OnEnable() override;

protected:
    engine::Event<>& pointEvent() const override { return ShotInSpike; }
    const char* cloudPool() const override { return "SlimeCloud"; }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInSpike.Clear(); });
};
