/*
 * Runs the engine in an SDL window and turns SDL events into input and application notices.
 * RunWindowed closes any earlier window, builds window, renderer, device and overlay in that
 * order, then loops over engine frame, optional screenshot, present and time measurement. It does
 * not poll events itself: pumpEvents is registered with Input as a source for the length of the
 * run. The window pointer is shared by the event code and ShutdownWindow, which takes the parts
 * down in reverse order.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/ImGuiSdlEvents.h"
#include "engine/backend/sdl_base/ImGuiOverlay.h"

#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/backend/sdl_base/SdlRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenCapture.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

SDL_Window* s_window = nullptr;

// Codes 8 to 127 pass through as their own number, with capitals folded to lower case, so KeyCode
// must use the same values there. SDL's codes for keys without a character lie far above that
// range and go through the switch; keys found nowhere give None, which pumpEvents drops.
KeyCode toKeyCode(SDL_Keycode k) {
    if (k >= 8 && k <= 127) {
        if (k >= 'A' && k <= 'Z') k = k - 'A' + 'a';
        return static_cast<KeyCode>(k);
    }
    switch (k) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_MENU:
        return KeyCode::Menu;
    default:
        break;
    }
    // Counts from F1, which needs F1 to F12 to be consecutive in KeyCode: F5 is 4 past F1 in both.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

/// Window coordinates (y down) to screen pixels (y up), following high-density outputs.
Vector2 toScreen(int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(s_window, &ww, &wh);
    // In a 1280 x 720 window over a 2560 x 1440 screen both factors are 2, so the point (100, 50)
    // becomes (200, 1340).
    float sx = static_cast<float>(Screen::width()) / static_cast<float>(ww > 0 ? ww : 1);
    float sy = static_cast<float>(Screen::height()) / static_cast<float>(wh > 0 ? wh : 1);
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

void pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGuiSdlEvents::Process(e);
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is left out, so a held key is fed as one press.
            if (!e.key.repeat) {
                KeyCode k = toKeyCode(e.key.keysym.sym);
                if (k != KeyCode::None) Input::FeedKey(k, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            Input::FeedMousePosition(toScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Buttons other than left and right, side buttons included, all count as 2.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes first, so the button change is fed with the pointer already at the
            // click.
            Input::FeedMousePosition(toScreen(e.button.x, e.button.y));
            Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Application::NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Key releases made while another window has the focus do not arrive here; without
                // this, held keys would stay down.
                Input::ReleaseAll();
                Application::NotifyFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Application::NotifyPause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Application::NotifyPause(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                // Asks the device because the event carries window coordinates, which differ from
                // pixels on high-density outputs.
                auto& dev = Graphics::device();
                Screen::SetSize(dev.width(), dev.height());
                break;
            }
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

bool WindowAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    return true;
}

void ShutdownWindow() {
    // The event back end uses the window, and the device's renderer draws into it, so both are let
    // go before the window is destroyed.
    ImGuiSdlEvents::Detach();
    ImGuiOverlay::Shutdown();
    Graphics::SetDevice(nullptr);
    if (s_window) {
        SDL_DestroyWindow(s_window);
        s_window = nullptr;
    }
}

long RunWindowed(const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return -1;
    }
    ShutdownWindow();
    s_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s_window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return -1;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(s_window, -1, flags);
    if (!r) r = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
        ShutdownWindow();
        return -1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) Log::Info(std::string("Window renderer: ") + info.name);
    InstallImageDecoder();
    auto device = std::make_shared<SdlRenderDevice>(r, "window");
    Graphics::SetDevice(device);
    // The immediate-mode overlay draws into the window and reads its keyboard and text events.
    if (ImGuiOverlay::Install(*device)) ImGuiSdlEvents::Attach(s_window);
    int pump = Input::AddSource(pumpEvents);

    long n = 0;
    Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter(), start = last;
    auto elapsed = [&](Uint64 t) { return static_cast<double>(t - start) / static_cast<double>(freq); };
    double dt = 1.0 / 60.0; // the first frame
    // One reading of the clock per frame decides whether it is the last, so the frame that ends the run is
    // the one the screenshot shows.
    bool done = o.frames == 0 || o.seconds == 0 || Engine::quitRequested();
    while (!done) {
        Engine::Frame(dt);
        ++n;
        done = (o.frames >= 0 && n >= o.frames) || Engine::quitRequested() ||
               (o.seconds >= 0 && elapsed(SDL_GetPerformanceCounter()) >= o.seconds);
        // Before Present, because SDL does not keep the back buffer's contents valid afterwards.
        if (done && !o.screenshot.empty()) ScreenCapture::WriteNow(o.screenshot);
        Graphics::device().Present();
        if (o.afterFrame) o.afterFrame(n);
        // Taken after Present and afterFrame, so their time, a vsync wait included, counts towards
        // the next step.
        Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - last) / static_cast<double>(freq);
        // A stall of 2 s moves the game on by only 1/3 s; the seconds limit uses elapsed and still
        // sees the full 2 s.
        if (dt > 1.0 / 3.0) dt = 1.0 / 3.0;
        last = now;
    }
    // Only the event source goes; window and device stay open. Left in place, it would be joined
    // by a second one on the next run.
    Input::RemoveSource(pump);
    return n;
}

} // namespace engine
