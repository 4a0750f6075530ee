#pragma once
// Window events for the overlay: ImGui's SDL2 platform back end on the game window (keyboard and text input;
// the pointer comes from engine::Input).
union SDL_Event;
struct SDL_Window;

namespace engine {

class ImGuiSdlEvents {
public:
    /// Attaches ImGui's SDL2 back end to `window` (after ImGuiOverlay::Install).
    static bool Attach(SDL_Window* window);
    /// Passes one SDL event to ImGui; whether ImGui wants the keyboard now.
    static bool Process(const SDL_Event& e);
    static void Detach();
};

} // namespace engine
