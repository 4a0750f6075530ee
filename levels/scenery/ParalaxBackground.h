#pragma once
// The scrolling backdrop of the city levels, driven by the level controller (speed, backwards flag, stop at
// the end of a run); it also drives the clouds. Each frame while it may move it advances (or, with goBack,
// runs backwards without recycling) and lets the clouds take their step.
#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/scenery/ParalaxDriver.h"

#include <memory>

class CloudsControler;

class ParalaxBackground : public ParalaxDriver {
public:
    enum class BackGroundColor { Green = 0, Orange = 1, Blue = 2, Purple = 3 };

    /// The last backdrop created; cleared when it is destroyed.
    static ParalaxBackground* Instance() { return s_instance.get(); }

    engine::Ref<CloudsControler> Clouds;
    bool goBack = false;
    engine::Ref<engine::SpriteRenderer> Sky;
    std::shared_ptr<engine::Sprite> BlueSky;
    bool canMoove = true;

    void Stop() { canMoove = false; }
    void Go() { canMoove = true; }
    bool stopped() const { return !canMoove; }
    /// Shows BlueSky on the sky (the colour is not read).
    void SetUp(BackGroundColor color);

public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    inline static engine::Ref<ParalaxBackground> s_instance;
    inline static const bool s_reset = engine::StaticReset::Register([] { s_instance.reset(); });
};
