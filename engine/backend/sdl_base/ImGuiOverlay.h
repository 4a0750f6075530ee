#pragma once
// The immediate-mode overlay over an SDL render device: Dear ImGui with its SDL renderer back end. Installs
// the engine's GUI driver, which each frame feeds ImGui the pointer from engine::Input, runs the OnGUI hooks
// inside a GUI pass and draws ImGui's output over what the frame drew so far.
namespace engine {

class SdlRenderDevice;

class ImGuiOverlay {
public:
    /// Makes an ImGui context for `device` and installs the GUI driver (again after an engine restart).
    /// @warning The device must outlive the overlay; call Shutdown before destroying it.
    static bool Install(SdlRenderDevice& device);
    /// Removes the driver and destroys the context.
    static void Shutdown();
    static bool installed();
};

} // namespace engine
