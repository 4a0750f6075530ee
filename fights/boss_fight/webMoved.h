#pragma once
// The moving part of the spider monster's web. Touching the hero it webs the hero ("pautina 2" unless the
// aura is up) and hides the whole web.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class webMoved : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// The web reached the hero.
    inline static engine::Event<> ShotInPlayer;

public:
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void Touch(engine::GameObject* other);

    inline static const bool s_reset = engine::StaticReset::Register([] { ShotInPlayer.Clear(); });
};
