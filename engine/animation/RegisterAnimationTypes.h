#pragma once
namespace engine {
/// Registers the animation module: tween and animation passes, Animator, SkeletonAnimation, their loaders.
void RegisterAnimationTypes();
} // namespace engine
