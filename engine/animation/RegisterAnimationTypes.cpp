/*
 * Connects the animation module to the engine's registries. RegisterAnimationTypes describes the
 * components to TypeRegistry, gives Resources a loader for controllers and skeletons, and tells
 * AnimationBindings how to write animated values into components. Last, it hooks the tween pass
 * and the animation pass into their frame stages, from where the registered callbacks do the work
 * each frame.
 */
#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonGhost.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterAnimationTypes() {
    TypeRegistry::Component<Animator>("Animator")
        .Base<Behaviour>()
        .Property("controller", &Animator::controller, &Animator::controller)
        .Property("updateMode", &Animator::updateMode, &Animator::updateMode)
        .Property("speed", &Animator::speed, &Animator::speed)
        .Method("StartPlayback", &Animator::StartPlayback)
        .Method("StopPlayback", &Animator::StopPlayback);
    // Each property names one overloaded member twice; the parameter types select the getter and
    // the setter. Writes therefore keep the setters' rules: a negative timeScale becomes 0, and a
    // new skeletonDataAsset loads its data at once.
    TypeRegistry::Component<SkeletonAnimation>("SkeletonAnimation")
        .Base<Behaviour>()
        .Property("skeletonDataAsset", &SkeletonAnimation::skeletonDataAsset,
                  &SkeletonAnimation::skeletonDataAsset)
        .Property("animationName", &SkeletonAnimation::animationName, &SkeletonAnimation::animationName)
        .Property("loop", &SkeletonAnimation::loop, &SkeletonAnimation::loop)
        .Property("timeScale", &SkeletonAnimation::timeScale, &SkeletonAnimation::timeScale)
        .Property("skeletonScale", &SkeletonAnimation::skeletonScale, &SkeletonAnimation::skeletonScale)
        .Property("unscaledTime", &SkeletonAnimation::unscaledTime, &SkeletonAnimation::unscaledTime)
        .Property("sortingOrder", &SkeletonAnimation::sortingOrder, &SkeletonAnimation::sortingOrder);
    TypeRegistry::Component<SkeletonGhost>("SkeletonGhost")
        .Base<Behaviour>()
        .Field("ghostingEnabled", &SkeletonGhost::ghostingEnabled)
        .Field("spawnInterval", &SkeletonGhost::spawnInterval)
        .Field("maximumGhosts", &SkeletonGhost::maximumGhosts)
        .Field("fadeSpeed", &SkeletonGhost::fadeSpeed)
        .Field("color", &SkeletonGhost::color);

    // Both loaders use the file path alone and ignore the string argument.
    Resources::RegisterLoader<AnimatorController>(
        {".controller.json"},
        [](const std::filesystem::path& f, const std::string&) { return AnimatorController::Load(f); });
    Resources::RegisterLoader<SkeletonData>(
        {".skeleton.json"},
        [](const std::filesystem::path& f, const std::string&) { return SkeletonData::Load(f); });

    // Animator colour and sprite tracks on sprites.
    AnimationBindings::RegisterProperty(
        typeid(Behaviour), "enabled", PropertyKind::Bool,
        [](Component* c, const float* v) { static_cast<Behaviour*>(c)->enabled(v[0] != 0); });
    // Values arrive as a float array, of which a single-valued property reads v[0]. The cast is
    // unchecked, so it must match the type registered beside it. For "enabled" above, any value
    // but 0 means true, so 0.5 enables.
    AnimationBindings::RegisterProperty(
        typeid(Light), "intensity", PropertyKind::Float,
        [](Component* c, const float* v) { static_cast<Light*>(c)->intensity(v[0]); });
    AnimationBindings::RegisterColor(
        typeid(SpriteRenderer), [](Component* c) { return static_cast<SpriteRenderer*>(c)->color(); },
        [](Component* c, Color v) { static_cast<SpriteRenderer*>(c)->color(v); });
    // An empty path clears the sprite without asking Resources, so a track can show nothing for a
    // while.
    AnimationBindings::RegisterSprite(typeid(SpriteRenderer), [](Component* c, const std::string& path) {
        static_cast<SpriteRenderer*>(c)->sprite(path.empty() ? nullptr : Resources::Load<Sprite>(path));
    });
    // Sets the renderer's final order. On a skeleton part this replaces the sum of base and bone
    // order written by SkeletonAnimation.
    AnimationBindings::RegisterSortingOrder(typeid(SpriteRenderer), [](Component* c, int order) {
        static_cast<SpriteRenderer*>(c)->sortingOrder(order);
    });

    // Both time steps are passed, so one pass serves tweens on game time and on unscaled time.
    Engine::AddFrameCallback(FrameStage::Tweens,
                             [] { tween::Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    // The order matters: skeletons are posed after the animators, so their pose wins where both
    // write the same bone, and ghosts run last, when the skeletons already have this frame's pose.
    Engine::AddFrameCallback(FrameStage::Animation, [] {
        Animator::UpdateAll();
        SkeletonAnimation::UpdateAll();
        SkeletonGhost::UpdateAll();
    });
}

} // namespace engine
