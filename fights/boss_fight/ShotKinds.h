#pragma once
// The eleven monster shot kinds: thin leaves over ABullet_fight, each naming its row of the kinds' table
// (sound, splash pool, splash delay). The four spike kinds raise their own ShotInSpike when tapped; the
// meteor plays "mt_fight" when tapped and picks its splash by its size.
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "fights/boss_fight/ABullet_fight.h"

#include <span>
#include <string_view>

/// One kind's splash: its sound, the pool of its splash object and the delay before that object goes back.
struct ShotKindRow {
    std::string_view kind;
    std::string_view sound;
    std::string_view splash;
    float delay = 0;
};

/// The table, one row per kind.
std::span<const ShotKindRow> ShotKindTable();

/// A kind over the base: its row's splash.
class ATableShot : public ABullet_fight {
public:
    void Splash() override;

protected:
    virtual const ShotKindRow& row() const = 0;
    /// The splash pool's name for this shot.
    virtual std::string_view splashName() const { return row().splash; }
    /// Where the splash goes (the shot's local position).
    virtual void placeSplash(engine::GameObject* obj);
};

#define GORVA_SHOT_KIND(Name)                                                                                \
    class Name : public ATableShot {                                                                         \
    protected:                                                                                               \
        const ShotKindRow& row() const override;                                                             \
    };

#define GORVA_SPIKE_KIND(Name)                                                                               \
    class Name : public ATableShot {                                                                         \
    public:                                                                                                  \
        inline static engine::Event<> ShotInSpike;                                                           \
                                                                                                             \
    protected:                                                                                               \
        const ShotKindRow& row() const override;                                                             \
        void OnTapped() override {                                                                           \
            if (!ShotInSpike.empty()) ShotInSpike.Raise();                                                   \
        }                                                                                                    \
                                                                                                             \
    private:                                                                                                 \
        inline static const bool s_reset = engine::StaticReset::Register([] { ShotInSpike.Clear(); });       \
    };

GORVA_SHOT_KIND(C_SlimeBall_fight)
GORVA_SPIKE_KIND(C_SlugSpike_fight)
GORVA_SHOT_KIND(C_SmallOsa_fight)
GORVA_SHOT_KIND(C_Sosulka_fight)
GORVA_SHOT_KIND(C_Spider_bullet_fight)
GORVA_SPIKE_KIND(C_Spike_fight)
GORVA_SHOT_KIND(C_Strike_fight)
GORVA_SHOT_KIND(C_Box_fight)
GORVA_SPIKE_KIND(C_BrownSpike_fight)
GORVA_SPIKE_KIND(C_OrangeSpike_fight)

#undef GORVA_SHOT_KIND
#undef GORVA_SPIKE_KIND

/// The meteor: "mt_fight" on a tap, "meteor_blast_big" at an x scale of 1 or more, else "meteor_blast_small",
/// moved to the shot's world position.
class C_Meteor_fight : public ATableShot {
protected:
    const ShotKindRow& row() const override;
    void OnTapped() override;
    std::string_view splashName() const override;
    void placeSplash(engine::GameObject* obj) override;
};
