/*
 * Keeps a fixed set of clouds drifting left past the camera and reuses those that leave the view.
 * Awake creates them, Init needs them to exist and measures the screen, and Process relies on that
 * measurement to recycle them. The transform, body and renderer lists run in parallel, so one
 * index means the same cloud in each. SetCloudsParams restyles the whole set, and the Shadow flag
 * it stores lets Process dim and brighten the light.
 */
#include "levels/scenery/CloudsControler.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/flow/GameTweens.h"

void CloudsControler::Awake() {
    std::vector<engine::GameObject*> templates;
    // Empty slots are dropped first so that the draw below cannot pick one. With no template left
    // the loop ends at once and the lists stay empty.
    for (auto& t : CloudTemplates)
        if (t) templates.push_back(t.get());
    for (int i = 0; i < CloudsCount && !templates.empty(); ++i) {
        engine::GameObject* tpl =
            templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        engine::GameObject* c = engine::Object::Instantiate(tpl, {0, 0, transform()->position().z},
                                                            engine::Quaternion::identity(), ParentObj.get());
        c->SetActive(true);
        // An entry goes into each list even if the cloud lacks that component; skipping one would
        // shift the indexes of the clouds after it.
        Clouds_Transform.emplace_back(c->transform());
        Clouds_RigidB.emplace_back(c->GetComponent<engine::Rigidbody2D>());
        Clouds_Renderer.emplace_back(c->GetComponentInChildren<engine::SpriteRenderer>());
    }
}

engine::Vector3 CloudsControler::camera() const {
    // Without an action camera the world origin is used, so the clouds then stay around (0, 0).
    return ActionCamera ? ActionCamera->position() : engine::Vector3{};
}

void CloudsControler::FixedUpdate() {
    engine::Vector3 p = transform()->position();
    // The layer follows the camera in height only; sideways the clouds are carried by their own
    // velocity.
    p.y = camera().y;
    transform()->position(p);
}

void CloudsControler::Init() {
    transform()->position({0, 0, transform()->position().z});
    engine::Camera* cam0 = Cam ? Cam.get() : engine::Camera::main();
    // orthographicSize is half the view height, so size 5 and aspect 1.6 give 2 * 5 * 1.6 * 0.5 =
    // 8 units from centre to edge. Without a camera the width is 0.
    ScreenHalfWidth = cam0 ? 2 * cam0->orthographicSize() * cam0->aspect() * 0.5f : 0;
    const engine::Vector3 cam = camera();
    for (std::size_t i = 0; i < Clouds_Transform.size(); ++i) {
        if (!Clouds_Transform[i]) continue;
        engine::Vector3 p = Clouds_Transform[i]->position();
        p.x = engine::Random::Range(cam.x - ScreenHalfWidth + left_margin,
                                    cam.x + ScreenHalfWidth + right_margin + offset_range);
        p.y = cam.y + engine::Random::Range(min_y, max_y);
        Clouds_Transform[i]->position(p);
        if (i < Clouds_RigidB.size() && Clouds_RigidB[i])
            Clouds_RigidB[i]->velocity({-engine::Random::Range(min_velocity, max_velocity), 0});
    }
    SetCloudsParams(engine::Color::white(), {1, 1}, true, 0);
    // This is the reference brightness for sunCycle, so Init should run while the light is at its
    // full level, not partway through a dimming.
    if (GeneralLight) SunIntensity = GeneralLight->intensity();
}

void CloudsControler::SetCloudsParams(engine::Color col, engine::Vector2 scale, bool shadow,
                                      float transitionTime) {
    // The colour alone decides: a call with the current colour returns before scale, shadow or
    // transition time are looked at.
    if (col == CloudsColor) return;
    CloudsColor = col;
    CloudsScale = scale;
    Shadow = shadow;
    for (std::size_t i = 0; i < Clouds_Transform.size(); ++i)
        restyle(i, transitionTime);
}

void CloudsControler::restyle(std::size_t i, float transitionTime) {
    engine::Color c = CloudsColor;
    // Each cloud draws its own opacity, so the alpha of the colour passed in has no effect on the
    // clouds.
    c.a = engine::Random::Range(min_a, max_a);
    if (i < Clouds_Renderer.size() && Clouds_Renderer[i]) {
        if (transitionTime > 0)
            GameTweens::Join(engine::tween::Colorize(Clouds_Renderer[i].get(), c, transitionTime));
        else
            Clouds_Renderer[i]->color(c);
    }
    // CloudsScale is a range, not a width and height: (1, 1) gives exactly 1, (0.5, 2) a different
    // uniform size per cloud.
    const float s = engine::Random::Range(CloudsScale.x, CloudsScale.y);
    if (Clouds_Transform[i]) {
        if (transitionTime > 0)
            GameTweens::Join(engine::tween::Scale(Clouds_Transform[i].get(), s, transitionTime));
        else
            Clouds_Transform[i]->localScale({s, s, s});
    }
}

void CloudsControler::Process() {
    const engine::Vector3 cam = camera();
    LeftBound = cam.x - ScreenHalfWidth - left_margin;
    for (std::size_t i = 0; i < Clouds_Transform.size(); ++i) {
        engine::Transform* t = Clouds_Transform[i].get();
        // With the camera at 10, a half width of 8 and a left margin of 2, the bound is 0. A cloud
        // at -0.1 is then sent to 10 + 8 + right_margin plus a random part of offset_range, which
        // keeps returning clouds from lining up.
        if (!t || !(t->position().x < LeftBound)) continue;
        engine::Vector3 p = t->position();
        p.x = cam.x + ScreenHalfWidth + right_margin + engine::Random::Range(0.f, offset_range);
        p.y = cam.y + engine::Random::Range(min_y, max_y);
        t->position(p);
        if (i < Clouds_RigidB.size() && Clouds_RigidB[i])
            Clouds_RigidB[i]->velocity({-engine::Random::Range(min_velocity, max_velocity), 0});
        // The cloud has just been moved to the far side, so it takes a fresh opacity and size at
        // once, without a transition.
        restyle(i, 0);
    }
    // InTween lets one light cycle run at a time. Clearing Shadow prevents the next cycle but
    // leaves a running one to finish.
    if (Shadow && !InTween) sunCycle();
}

void CloudsControler::sunCycle() {
    // Set before the light is checked, so without a light this method runs once and Process does
    // not call it again.
    InTween = true;
    if (!GeneralLight) return;
    using engine::Random;
    // For a SunIntensity of 1 the light falls to 0.85 to 0.9 and comes back to 0.95 to 1. Waits
    // and fades together last between 13 and 25 s.
    const float wait1 = Random::Range(3.f, 9.f),
                dim = Random::Range(0.85f * SunIntensity, 0.9f * SunIntensity);
    const float t1 = Random::Range(4.f, 6.f), wait2 = Random::Range(2.f, 4.f);
    const float bright = Random::Range(0.95f * SunIntensity, SunIntensity), t2 = Random::Range(4.f, 6.f);
    engine::Ref<CloudsControler> self(this);
    SunSeq = GameTweens::NewSequence();
    SunSeq.AppendInterval(wait1)
        .Append(
            engine::tween::Intensity(GeneralLight.get(), dim, t1).WithEase(engine::tween::Ease::InOutQuad))
        .AppendInterval(wait2)
        .Append(
            engine::tween::Intensity(GeneralLight.get(), bright, t2).WithEase(engine::tween::Ease::InOutQuad))
        .OnComplete([self] {
            // Frees the gate, so the next Process call can start a cycle with newly drawn values.
            // The reference is tested because the sequence can outlast this object.
            if (self) self->InTween = false;
        });
}
