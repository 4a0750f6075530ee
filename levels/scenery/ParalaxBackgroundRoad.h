/*
 * Start lays out the inherited layers once and Update advances them on each frame, while the last
 * instance to wake is the one offered for static access.
 */
#pragma once
// The travel levels' simpler backdrop: always forward, no stop, no clouds.
#include "engine/core/StaticReset.h"
#include "levels/scenery/ParalaxDriver.h"

class ParalaxBackgroundRoad : public ParalaxDriver {
public:
    static ParalaxBackgroundRoad* Instance() { return s_instance.get(); }

public:
    void Awake() override { s_instance = this; }
    void Start() override { StartPlans(); }
    void Update() override { MovePlans(); }
    void OnDestroy() override {
        // The check keeps an older instance that is destroyed late from clearing its successor's
        // registration.
        if (s_instance.get() == this) s_instance.reset();
    }

private:
    inline static engine::Ref<ParalaxBackgroundRoad> s_instance;
    inline static const bool s_reset = engine::StaticReset::Register([] { s_instance.reset(); });
};
