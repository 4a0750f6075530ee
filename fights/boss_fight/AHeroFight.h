#pragma once
// The abstract base of the costumed fight heroes: its reactions to the fight's events (taps, aura, monster
// shots, streams, webs and vines, win and loss), super attack 1 (the hero flies into the monster), the frame
// of super attack 2, the return to the start position and the hint finger of a tied hero. It works by
// subscribing its handlers to static events and dropping and renewing five of them around its states; a
// renewal never adds a second copy of a handler, and every renewal drops everything again once `finish` is
// set.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGhost.h"
#include "engine/animation/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/tutorial/FingerTutorial.h"
#include "levels/playground/ParticleWeapon.h"

#include <memory>
#include <string_view>

class AHeroFight : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// Nothing raises it.
    inline static engine::Event<> Shot;
    inline static engine::Event<> AuraActive;
    inline static engine::Event<> AuraDisactive;
    inline static engine::Event<> CanCreateBulletFalse;
    inline static engine::Event<> WebInHero;
    inline static engine::Event<> CanCreateBulletTrue;
    inline static engine::Event<> WebFreeOutHero;
    inline static engine::Event<> HeroFall;
    inline static engine::Event<> SuperAttack1;
    inline static engine::Event<> SuperAttack2;
    inline static engine::Event<> SuperAttack2Finish;

    engine::Ref<engine::SkeletonGhost> ghost;
    engine::Ref<engine::GameObject> particleLighting;
    engine::Ref<ParticleWeapon> HeroParticleWeapons;
    engine::Ref<engine::SkeletonAnimation> animatorSkeleton;
    engine::Ref<engine::GameObject> aura;
    bool hitInProcess = false;
    float hitAnimDuration = 0;
    int IDpos = 0;
    /// A looping tap hint 2 units above the hero, made at start; shown while a vine ties the hero.
    std::unique_ptr<KWB_Tutorials::FingerTutorial> finger;
    engine::Vector3 startPos;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Collider2D> collider;
    /// Not read: the torn vine's splash comes from the pool "SpikyExplosion".
    engine::Ref<engine::GameObject> splashBrokenGrrenStrip;
    bool finish = false;
    int timer = 0;
    bool startTimer = false;
    bool auraIsactive = false;
    bool hukInProcess = false;
    bool stripInHero = false;
    bool webInHero = false;
    bool streamActive = false;
    bool destroyAll = false;
    float lastTime = 0;
    float timeInterval = 0.2f;
    engine::Ref<engine::GameObject> hitdestination;
    bool canReturn = false;

    ~AHeroFight() override = 0;

    // The overridable steps, in slot order (the start step is Start).
    /// Final fight: a small monster knocked the hero down; its slot pauses and its ray clears the lane.
    virtual void SetDestroyAll();
    virtual void HitBulletAllFight() {}
    /// The costume's tap attack.
    virtual void Hit() {}
    /// Stops the current tap attack.
    virtual void StopHit() {}
    virtual void HitAllFight() {}
    /// The end of the hero's part of the fight.
    virtual void OnFinish();
    /// A stream holds the hero.
    virtual void ReactInStream();
    /// Final fight: the knocked-down hero stands again; its slot resumes and its card may be dragged.
    virtual void StandUpAndGoFight();
    /// Super attack 2: the base runs only the shared frame.
    virtual void Huk2() { Huk2Frame(); }
    /// Aborts a super attack.
    virtual void TearOffHuk();

    void OnAura();
    void OffAura();
    /// A monster shot reached the hero.
    void Fall();
    void AfterFallAnimState();
    /// The stream's end.
    void Go();
    void WebOn();
    void WebOnAnimState();
    void WebOffMain();
    void StripOn();
    void StripOnAnimState();
    void InStripIdleAnimState();
    engine::Routine StartFinger();
    void Huk1();
    void DelayAddRBVelosity();
    /// The normal end of a super attack; `backScale`: the hero vanished on contact and grows back.
    virtual void StandBack(bool backScale);
    void Attack2Finished();
    void IdleAnimState();
    void ResetHitState(float delay);
    void StopTimer();
    void OnHeroWin();
    void OnBossWin();
    /// Final fight: the hero's card goes back to its row place (which removes this figure).
    void ReturnParentInPosition();
    /// Final fight: a card took a slot; the hero learns its card's slot.
    void On_TakePos();
    /// Final fight, each physics step: the ray right along the hero's lane from (x + 3, y + `yOffset`); it
    /// shoots monsters tagged `targetTag`, clears the lane while the hero is down and sends the card back
    /// once the lane has held something else for the return timer.
    void HandleFixedUpdate(std::string_view targetTag, float yOffset);
    /// Final fight, each frame: counts the return timer up to `limit` frames.
    void CountReturnTimer(int limit);

public:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A tap on the hero's own figure frees a tied hero.
    void OnMouseDown() override;

protected:
    /// Plays an animation on track 0; null for an unknown name.
    std::shared_ptr<engine::TrackEntry> Play(std::string_view name, bool loop, float speed = 1);
    /// The length in seconds of an entry at its speed (0 for none).
    static float Length(const std::shared_ptr<engine::TrackEntry>& entry);
    /// The shared start of super attack 2; false when the hero cannot attack now.
    bool Huk2Frame();
    /// Whether a super attack may start now.
    bool CanSuperAttack() const;
    /// Cancels the fall and hit timed calls (the hit call's cancel clears `hitInProcess`).
    void KillFallAndHit();
    void KillHitCall();
    void DropAll();
    /// Drops the subscriptions of a hero whose fight is over; a knocked-down hero of the final fight stands
    /// up again and keeps hearing its card's moves (`TakePos`) and the end (`ReturnHero`).
    void DropEnded();
    /// Drops every subscription when the hero's fight is over.
    void DropAllIfFinished();
    /// The final fight is on and its controller is there; the flag alone is logged once and ignored.
    bool InAllFight();
    /// The cloud fight (its stream is lightning).
    static bool CloudFight();

    /// The hero figure's scale when the fight started; super attacks grow it back to this.
    engine::Vector3 m_skeletonScale{1, 1, 1};

private:
    enum class Sub {
        Hit,
        OnAura,
        OffAura,
        Huk1,
        Huk2,
        BossWin,
        HeroWin,
        Stream,
        Go,
        Fall,
        Web,
        Strip,
        Return,
        Pos
    };
    struct Binding {
        engine::Event<>* event;
        void (AHeroFight::*method)();
    };
    /// The event and handler of a subscription.
    static Binding Bind(Sub s);
    void Listen(Sub s);
    void Drop(Sub s);
    void StreamReaction();
    /// The shared start of both super attacks: their events, the ghost trail, slow time, no tapping or aura.
    void StartSuperAttack(engine::Event<>& started);
    void BackToStart(bool aborted, bool backScale);
    void GrowBack();

    bool m_subscribed = false;
    /// The slot the knock-down paused (-1: none), resumed on standing up even after a swap.
    int m_pausedSlot = -1;
    bool m_warnedNoController = false;

    inline static const bool s_reset = engine::StaticReset::Register([] {
        Shot.Clear();
        AuraActive.Clear();
        AuraDisactive.Clear();
        CanCreateBulletFalse.Clear();
        WebInHero.Clear();
        CanCreateBulletTrue.Clear();
        WebFreeOutHero.Clear();
        HeroFall.Clear();
        SuperAttack1.Clear();
        SuperAttack2.Clear();
        SuperAttack2Finish.Clear();
    });
};

inline AHeroFight::~AHeroFight() = default;
