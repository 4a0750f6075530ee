// Animation data: the bytes read as a skeleton data file and as an animator controller file.
#include "FuzzSupport.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::Scratch() / "animation.json";
    fuzz::Write(file, fuzz::Text(data, size));
    fuzz::StartEngine();
    if (auto skeleton = engine::SkeletonData::Load(file)) {
        for (const auto& a : skeleton->animations)
            (void)skeleton->FindAnimation(a.name);
        for (const auto& b : skeleton->bones)
            (void)skeleton->FindBone(b.name);
    }
    (void)engine::AnimatorController::Load(file);
    engine::Engine::Shutdown();
    return 0;
}
