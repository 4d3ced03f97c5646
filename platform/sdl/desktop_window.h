#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/sdl/pointer_feed.h"
#include "platform/sdl/rgba_picture.h"
#include "platform/sdl/sdl_audio_out.h"
#include "platform/sdl/sdl_device.h"

namespace ts {

struct WindowOptions {
    std::string title = "Ten Steps";
    int width = 540;  // window points; the drawable may have more pixels on a high-DPI screen
    int height = 960;
    // Quit on its own after this many frames; 0 runs until the player quits.
    std::uint64_t frameLimit = 0;
};

// SDL's video, audio and event subsystems for as long as it lives.
class SdlSession {
  public:
    SdlSession();  // throws std::runtime_error
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// The game in a resizable, high-DPI aware window: an engine wired to the window's pointer
// (the mouse, or the first finger), SDL_mixer and the desktop device, stepped once per frame
// at the engine's target frame rate (vsync where the display has it) and drawn by the
// FrameDrawer. The drawable size becomes the engine's screen size before every frame.
//
// Closing the window, Escape or Application::Quit end the run, once the engine has seen the
// pointer as it is (so a click made right before quitting still lands). The prefs are saved
// then, and whenever the window loses focus or the system asks the app to go to the
// background. A low-memory notice from the system reaches Application::NotifyLowMemory.
class DesktopWindow {
  public:
    explicit DesktopWindow(const WindowOptions& options);  // throws std::runtime_error
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Engine& engine() { return *engine_; }
    SdlAudioOut& audio() { return *audio_; }
    std::uint64_t framesShown() const { return framesShown_; }

    // Frames at the engine's target rate until the run ends, then the prefs are saved;
    // throws what the game throws.
    void Run();
    // One frame: the events, a step of the engine by the time since the last frame, the
    // drawing and its presentation. False, with nothing done, once the run should end.
    bool Frame();
    // The last frame drawn again and read back from the renderer.
    RgbaPicture ReadFrame();

  private:
    void HandleEvents();
    void Handle(const SDL_Event& event);
    Vec2 MousePixels(int x, int y) const;
    void UpdateScreenSize();
    void DrawFrame();
    bool Ending() const;

    WindowOptions options_;
    SdlSession session_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<FrameDrawer> drawer_;
    // Devices before the engine, so they outlive it.
    PointerFeed pointer_;
    SdlDevice device_;
    std::unique_ptr<SdlAudioOut> audio_;
    std::unique_ptr<Engine> engine_;
    Device* previousDevice_ = nullptr;

    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame_{};
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool quitAsked_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    std::uint64_t framesShown_ = 0;
};

}  // namespace ts
