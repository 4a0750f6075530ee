#pragma once
// Points in the frame where subsystems hook their per-frame work (see Engine::AddFrameCallback).
namespace engine {

enum class FrameStage {
    Input,             ///< after clocks: input
    ApplicationEvents, ///< after input: pause and focus changes reach components
    AfterPhysics,      ///< after the fixed steps of the frame
    PointerEvents,     ///< event system and gestures
    AfterUpdate,       ///< after Update: network polling, main-thread queues
    Tweens,            ///< tweens and delayed calls
    Animation,         ///< animators, skeletons, particles
    Audio,             ///< audio sources advance
    BeforeRender,      ///< layout
    Render,            ///< drawing
    EndOfFrame,        ///< after end-of-frame waits
};

} // namespace engine
