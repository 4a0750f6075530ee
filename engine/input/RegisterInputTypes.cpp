/*
 * Hooks input into the frame loop with two callbacks; sharing the second one fixes the order,
 * FingerEvents updating before TouchManager each time.
 */
#include "engine/input/RegisterInputTypes.h"

#include "engine/core/Engine.h"
#include "engine/input/FingerEvents.h"
#include "engine/input/Input.h"
#include "engine/input/TouchManager.h"

namespace engine {

void RegisterInputTypes() {
    Engine::AddFrameCallback(FrameStage::Input, [] { Input::BeginFrame(); });
    Engine::AddFrameCallback(FrameStage::PointerEvents, [] {
        gestures::FingerEvents::Update();
        gestures::TouchManager::Update();
    });
}

} // namespace engine
