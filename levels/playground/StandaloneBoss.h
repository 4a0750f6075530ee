#pragma once
// The walking monster figures of the lava, robot and stone levels (Boss, BossRobot, BossStone): they walk
// while the hero runs, turn about and talk while he stands, flinch when a hero shot touches them while the
// finger rests on them (layer 18, the figure's object name), and stand for good at the end of the run. A leaf
// names its row of the table; the sparks of a hit go back to their pool a second later.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

class StandaloneBoss : public engine::Behaviour {
public:
    enum class Figure { Lava, Robot, Stone };
    struct Row {
        const char* hitName; ///< the object a shot must find under the finger
        const char* walk;
        bool moveIn; ///< tweens to the right edge − 3 when it starts walking
        const char* hit;
        float hitTimeScale;
        float idleMargin;     ///< back to idle this much before the hit animation ends
        const char* stand1;   ///< drawn 1
        const char* stand0;   ///< drawn 0
        const char* finished; ///< after the run
    };
    static const Row& Table(Figure f);

    engine::Ref<engine::SkeletonAnimation> animator;
    bool isRunning = true;
    float speed = 4;
    engine::Ref<engine::GameObject> splashHit;
    bool finish = false;
    engine::Ref<engine::Transform> base_holder;
    engine::Ref<engine::Transform> paralax_holder;
    engine::Ref<engine::Transform> transf;
    engine::Ref<engine::GameObject> obstacle;

    const Row& row() const { return Table(m_figure); }
    void StartRunning();
    void SetHolder(bool is_base);
    void Go();
    void Stop();
    void Hit();
    void Idle();
    void ShowTime();
    /// The shot contact: a hero shot counts only while the finger rests on the figure.
    void ShotContact(engine::GameObject* other);

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;

protected:
    explicit StandaloneBoss(Figure f) : m_figure(f) {}

private:
    void play(const char* name, bool loop);
    void stand();
    void face(bool walking);
    Figure m_figure;
};

#define GORVA_STANDALONE_BOSS(Class, Row)                                                                    \
    class Class : public StandaloneBoss {                                                                    \
    public:                                                                                                  \
        using CallBack = engine::Delegate<void()>;                                                           \
        /** Nothing raises them. */                                                                          \
        inline static engine::Event<> OutOfScreen, OnDie;                                                    \
        Class() : StandaloneBoss(Figure::Row) {}                                                             \
                                                                                                             \
    private:                                                                                                 \
        inline static const bool s_reset = engine::StaticReset::Register([] {                                \
            OutOfScreen.Clear();                                                                             \
            OnDie.Clear();                                                                                   \
        });                                                                                                  \
    };

GORVA_STANDALONE_BOSS(Boss, Lava)
GORVA_STANDALONE_BOSS(BossRobot, Robot)
GORVA_STANDALONE_BOSS(BossStone, Stone)

#undef GORVA_STANDALONE_BOSS
