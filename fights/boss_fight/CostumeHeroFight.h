#pragma once
// What the five costumed fight heroes share: the tap attack (the hit animation, the hit sound, the weapon
// line aimed at the tap and the weapon object thrown there and hidden after the costume's delay), the start
// of super attack 2 (its routine "Huk2Play"), the abort and the finish. Each costume names its row of the
// table and plays its own super attack 2 (CostumeHeroes.h).
#include "fights/boss_fight/AHeroFight.h"
#include "fights/final_fight/AllFightWeapons.h"

#include <string_view>
#include <vector>

/// One costume's tap attack.
struct CostumeRow {
    std::string_view hero;
    std::string_view hitAnimation;
    /// The hit pose loops (and is held by the super costume's Timer).
    bool hitLoops = false;
    float hitSpeed = 1;
    std::string_view hitSound;
    float lineDelay = 0, lineLength = 0;
    /// The weapon object's hide delay, and the registered name of its timed hide.
    float hideDelay = 1;
    std::string_view hideCall;
    // The final fight.
    /// The tag of the small monsters the hero shoots, and the ray's height above the hero.
    std::string_view rayTag;
    float rayOffset = 0;
    /// Frames the ray may see something else before the hero may go back to the row.
    int returnFrames = 50;
    /// The automatic hit's animation, played once.
    std::string_view allFightHit;
    /// The automatic hit fires the final fight's particle weapon (`weapoon`) instead of the weapon line.
    bool particleWeapon = false;
    std::string_view bullet;
};

class CostumeHeroFight : public AHeroFight {
public:
    /// The thrown weapon (the field named as each costume names it in scene data).
    engine::Ref<engine::GameObject> weapon;
    /// The super-attack-2 effects now out (hidden on an abort).
    std::vector<engine::Ref<engine::GameObject>> effects;
    /// The final fight's particle weapon (iron and spider).
    engine::Ref<ParticleWeapoonAllFight> weapoon;

    void Hit() override;
    void StopHit() override;
    void Huk2() override;
    void TearOffHuk() override;
    void OnFinish() override;
    /// The final fight's automatic hit at `hitdestination`.
    void HitAllFight() override;
    /// Takes the costume's bullet from its pool above the hero.
    void HitBulletAllFight() override;
    /// Puts the weapon back at the hero's position and hides it.
    void LateDisabledWeapon();
    /// Frees the hero from a web.
    void WebOff() { WebOffMain(); }

public:
    void Start() override;
    /// The final fight's return timer.
    void Update() override;
    /// The final fight's ray.
    void FixedUpdate() override;

    virtual const CostumeRow& row() const = 0;
    /// The super attack 2, ending with StandBack(false).
    virtual engine::Routine Huk2Play() = 0;

protected:
    /// Hides the costume's own super-attack objects besides `effects`.
    virtual void HideSuperObjects() {}
    /// Takes a pooled effect at (x + dx, y + dy) of the hero's position and keeps it in `effects`; null (with
    /// the pool's log line) when the pool is missing.
    engine::GameObject* TakeEffect(std::string_view pool, float dx, float dy);
    /// Plays once on track 0 and answers its length.
    float PlayOnce(std::string_view name);
    static void PlayFx(std::string_view name);
    /// The costume's hit sound, unless it plays already.
    void PlayHitSound();
    /// The tap attack's steps 3 to 5: the sound, the weapon line and the throw.
    void Throw();
};
