/*
 * Ties ImGui's SDL2 platform back end to one window, with a file-wide flag that pairs each
 * shutdown with a successful start.
 */
#include "engine/backend/sdl/ImGuiSdlEvents.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

namespace engine {

namespace {
bool s_attached = false;
} // namespace

bool ImGuiSdlEvents::Attach(SDL_Window* window) {
    if (!ImGui::GetCurrentContext() || !window) return false;
    // A second Attach first shuts the earlier back end down, since ImGui's start expects none to
    // be installed.
    Detach();
    s_attached = ImGui_ImplSDL2_InitForSDLRenderer(window);
    return s_attached;
}

bool ImGuiSdlEvents::Process(const SDL_Event& e) {
    if (!s_attached || !ImGui::GetCurrentContext()) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    return ImGui::GetIO().WantCaptureKeyboard;
}

void ImGuiSdlEvents::Detach() {
    if (s_attached && ImGui::GetCurrentContext()) ImGui_ImplSDL2_Shutdown();
    s_attached = false;
}

} // namespace engine
