#pragma once
// A fixed number of clouds drifting left across the view: copies of random templates, each recycled at the
// right (5 to 15 units beyond the right edge, with the default margins) with a new height, speed, alpha and
// size once it is left of the view; and, with Shadow, a slow sunlight cycle as if clouds passed the sun.
// Driven by the backdrop (Init at its start, Process on its frames). Without Cam the main camera sizes the
// view.
#include "engine/animation/Sequence.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

class CloudsControler : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::Transform> ActionCamera;
    engine::Ref<engine::Light> GeneralLight;
    engine::Ref<engine::Transform> ParentObj;
    std::vector<engine::Ref<engine::GameObject>> CloudTemplates;
    int CloudsCount = 0;
    std::vector<engine::Ref<engine::Rigidbody2D>> Clouds_RigidB;
    std::vector<engine::Ref<engine::Transform>> Clouds_Transform;
    std::vector<engine::Ref<engine::SpriteRenderer>> Clouds_Renderer;
    float LeftBound = 0;
    float ScreenHalfWidth = 0;
    float min_a = 0.7f, max_a = 0.9f;
    float SunIntensity = 0;
    float min_velocity = 0.1f, max_velocity = 1;
    float min_y = 2.5f, max_y = 7;
    float left_margin = 5, right_margin = 5;
    float offset_range = 10;
    bool Shadow = false;
    bool InTween = false;
    engine::Vector2 CloudsScale{1, 1};
    engine::Vector3 tmpV3;
    engine::Color CloudsColor{1, 1, 1, 1};
    engine::Color tmpCol;
    engine::tween::Sequence SunSeq;

    void Init();
    void Process();
    void SetCloudsParams(engine::Color col, engine::Vector2 scale, bool shadow, float transitionTime);

public:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Vector3 camera() const;
    void restyle(std::size_t i, float transitionTime);
    void sunCycle();
};
