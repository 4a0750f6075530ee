/*
 * Runs the engine's GUI hooks inside an ImGui frame drawn through the SDL renderer. Install
 * creates the context and gives Engine a driver that feeds in size, time and mouse, runs the
 * hooks, then draws. The driver reaches its device through s_device, a plain pointer, so Shutdown
 * must come before the device goes away.
 */
#include "engine/backend/common/ImGuiOverlay.h"

#include "engine/backend/common/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/GUI.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

namespace engine {

namespace {
SdlRenderDevice* s_device = nullptr;
} // namespace

bool ImGuiOverlay::Install(SdlRenderDevice& device) {
    Shutdown();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplSDLRenderer_Init(device.sdlRenderer())) {
        ImGui::DestroyContext();
        return false;
    }
    s_device = &device;
    Engine::SetGuiDriver([](const std::function<void()>& runHooks) {
        SdlRenderDevice* dev = s_device;
        // Without a device or context the hooks still run, outside an ImGui frame.
        if (!dev || !ImGui::GetCurrentContext()) return runHooks();
        ImGuiIO& gio = ImGui::GetIO();
        float w = static_cast<float>(dev->width()), h = static_cast<float>(dev->height());
        gio.DisplaySize = ImVec2(w, h);
        float dt = Time::unscaledDeltaTime();
        // ImGui needs a positive step, so a zero delta becomes 1/64 s.
        gio.DeltaTime = dt > 0 ? dt : 1.f / 64.f;
        Vector3 m = Input::mousePosition();
        // At height 600, a mouse y of 100 becomes 500.
        gio.MousePos = ImVec2(m.x, h - m.y); // y up to y down
        gio.MouseDown[0] = Input::GetMouseButton(0);
        gio.MouseDown[1] = Input::GetMouseButton(1);
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui::NewFrame();
        GUI::BeginPass();
        runHooks();
        GUI::EndPass();
        ImGui::Render();
        dev->Flush();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    });
    return true;
}

void ImGuiOverlay::Shutdown() {
    if (!ImGui::GetCurrentContext()) return;
    // Set only once the backend's init succeeded; the backend keeps its state in the context, so
    // it goes first.
    if (s_device) ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext();
    s_device = nullptr;
    if (Engine::initialized()) Engine::SetGuiDriver(nullptr);
}

bool ImGuiOverlay::installed() { return ImGui::GetCurrentContext() != nullptr && s_device != nullptr; }

} // namespace engine
