#include "engine/backend/sdl_base/ImGuiOverlay.h"

#include "engine/backend/sdl_base/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/GUI.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <memory>

namespace engine {

namespace {
SdlRenderDevice* s_device = nullptr;
std::weak_ptr<RenderDevice> s_owner; // set when the device is the engine's: tells whether it still lives
bool s_ownerKnown = false;
// An engine restart drops the overlay with the other statics.
const bool s_reset = StaticReset::Register([] { ImGuiOverlay::Shutdown(); });

bool deviceAlive() {
    return s_device && (!s_ownerKnown || !s_owner.expired());
}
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
    (void)s_reset;
    s_device = &device;
    auto shared = Graphics::deviceShared();
    s_ownerKnown = shared.get() == &device;
    s_owner = s_ownerKnown ? shared : std::shared_ptr<RenderDevice>();
    Engine::SetGuiDriver([](const std::function<void()>& runHooks) {
        SdlRenderDevice* dev = deviceAlive() ? s_device : nullptr;
        if (!dev || !ImGui::GetCurrentContext()) return runHooks();
        ImGuiIO& gio = ImGui::GetIO();
        float w = static_cast<float>(dev->width()), h = static_cast<float>(dev->height());
        gio.DisplaySize = ImVec2(w, h);
        float dt = Time::unscaledDeltaTime();
        gio.DeltaTime = dt > 0 ? dt : 1.f / 64.f;
        Vector3 m = Input::mousePosition();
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
        if (!dev->skipsDrawing()) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    });
    return true;
}

void ImGuiOverlay::Shutdown() {
    if (!ImGui::GetCurrentContext()) return;
    // The renderer's textures die with their device; only a live one is asked to free them.
    ImGuiIO& io = ImGui::GetIO();
    if (deviceAlive()) {
        ImGui_ImplSDLRenderer_Shutdown();
    } else if (io.BackendRendererUserData) {
        // The back end's own record (plain pointers) is freed without touching the dead renderer.
        ImGui::MemFree(io.BackendRendererUserData);
        io.BackendRendererUserData = nullptr;
        io.BackendRendererName = nullptr;
    }
    ImGui::DestroyContext();
    s_device = nullptr;
    s_owner.reset();
    s_ownerKnown = false;
    if (Engine::initialized()) Engine::SetGuiDriver(nullptr);
}

bool ImGuiOverlay::installed() {
    return ImGui::GetCurrentContext() != nullptr && deviceAlive();
}

} // namespace engine
