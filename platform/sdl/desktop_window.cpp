/*
 * Runs the game in an SDL window. Run repeats Frame, which takes the waiting events, steps the
 * engine by the time passed, draws its list and presents the result. Events turn into pointer
 * presses, moves and releases in drawable pixels, or into a quit flag that Frame looks at before
 * it steps. The pointer, audio out and device are handed to the engine and the application as
 * plain pointers, so the destructor takes the engine down before them and puts the former device
 * back.
 */
#include "platform/sdl/desktop_window.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/app/application.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw_list.h"
#include "platform/sdl/quiet_alsa.h"
#include "platform/sdl/sdl_error.h"

namespace ts {

SdlSession::SdlSession() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ThrowSdlError("SDL cannot start");
    // SDL falls back to a video driver that shows nothing when there is no display; a
    // window nobody can see would run until killed, so that needs asking for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "there is no display to open the window on (SDL_VIDEODRIVER=offscreen runs it "
            "unseen)");
    }
    // Without sound the game still runs; the audio out says so, in one line.
    QuietAlsaDiagnostics();
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(const WindowOptions& options) : options_(options) {
    // The click that brings the window forward is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) ThrowSdlError("cannot open the window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The fallback is asked for without vsync, so the sleep in Run is then what holds the frame
    // rate.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) ThrowSdlError("cannot make a renderer for the window");
    drawer_ = std::make_unique<FrameDrawer>(renderer_.get());
    audio_ = std::make_unique<SdlAudioOut>();

    engine_ = std::make_unique<Engine>();
    engine_->System<InputSystem>().SetDevice(&pointer_);
    engine_->System<AudioSystem>().SetOut(audio_.get());
    // Remembered so that the destructor can put it back.
    previousDevice_ = Application::device();
    Application::SetDevice(&device_);
    // Gives the engine a screen size before the first frame, for code that sets up the game in
    // between.
    UpdateScreenSize();
}

DesktopWindow::~DesktopWindow() {
    // The engine goes while the pointer, the audio out and the device it was wired to still exist.
    engine_.reset();
    Application::SetDevice(previousDevice_);
}

bool DesktopWindow::Ending() const {
    // A quit waits for the pointer to settle, so Frame may still step the engine after quitAsked_
    // is set.
    return (quitAsked_ || device_.quitRequested()) && pointer_.settled();
}

void DesktopWindow::Run() {
    // Whatever ends the run, the player's quit or a fault thrown from a frame, what the
    // player has is saved on the way out.
    struct SaveOnTheWayOut {
        ~SaveOnTheWayOut() { Prefs::Save(); }
    } save;
    while (true) {
        Clock::time_point start = Clock::now();
        if (!Frame()) break;
        // Reaching the limit sets the quit flag and does not break out, so the run ends through
        // Ending like any other quit, and a frame or more may follow if the pointer has not
        // settled.
        if (options_.frameLimit > 0 && framesShown_ >= options_.frameLimit) quitAsked_ = true;
        // Vsync usually holds the rate already; this holds it on faster displays and where
        // there is no vsync.
        if (engine_->targetFrameRate > 0) {
            // At a target of 60 the budget is about 16.7 ms, so a frame that took 5 ms sleeps
            // about 11.7 ms. A remainder of a millisecond or less is not slept.
            auto budget = std::chrono::duration<double>(1.0 / engine_->targetFrameRate);
            auto left = budget - (Clock::now() - start);
            if (left > std::chrono::milliseconds(1)) std::this_thread::sleep_for(left);
        }
    }
}

bool DesktopWindow::Frame() {
    Clock::time_point start = Clock::now();
    // Events come before the test for the end, so that a quit among them can stop the run before
    // another step.
    HandleEvents();
    if (Ending()) return false;
    UpdateScreenSize();
    int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : 60;
    // The first frame has no earlier one to measure from and takes the nominal time, 1/60 s when
    // no target rate is set. Later ones are measured from start to start, which counts the sleep
    // in Run and the wait for vsync.
    double dt =
        framesShown_ == 0 ? 1.0 / rate : std::chrono::duration<double>(start - lastFrame_).count();
    lastFrame_ = start;
    engine_->Step(dt);
    // Has to follow the step, since the step is where the engine reads the pointer.
    pointer_.FrameRead();
    DrawFrame();
    SDL_RenderPresent(renderer_.get());
    ++framesShown_;
    return true;
}

void DesktopWindow::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

Vec2 DesktopWindow::MousePixels(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    // Mouse events come in window points. In a window 540 points wide with 1080 pixels, sx is 2
    // and x = 100 becomes 200. A window that reports no size leaves the position unscaled.
    float sx = w > 0 ? static_cast<float>(pixelWidth_) / w : 1;
    float sy = h > 0 ? static_cast<float>(pixelHeight_) / h : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void DesktopWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitAsked_ = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                quitAsked_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release of a press held while the focus goes may never come.
                if (pointer_.physicallyDown()) pointer_.Release(pointer_.position());
                // Forgetting the finger makes its later motion and release fall through unused,
                // and lets the next touch become the tracked one.
                fingerDown_ = false;
                Prefs::Save();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Prefs::Save();
            break;
        case SDL_APP_LOWMEMORY:
            Application::NotifyLowMemory();
            break;
        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; those are skipped
        // here so that a finger counts once.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                pointer_.Press(MousePixels(event.button.x, event.button.y));
            else
                pointer_.Release(MousePixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer_.MoveTo(MousePixels(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The counterpart of the mouse check above: a touch that SDL made out of a mouse event
            // is skipped, because the mouse event has already moved the pointer.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window, so x = 0.5 with 1080 pixels
            // across lands on 540.
            Vec2 at{event.tfinger.x * static_cast<float>(pixelWidth_),
                    event.tfinger.y * static_cast<float>(pixelHeight_)};
            // The first finger down owns the pointer until it lifts. A second finger has another
            // id and matches neither branch, so it cannot drag or release the press.
            if (event.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = event.tfinger.fingerId;
                pointer_.Press(at);
            } else if (fingerDown_ && event.tfinger.fingerId == finger_) {
                if (event.type == SDL_FINGERUP) {
                    fingerDown_ = false;
                    pointer_.Release(at);
                } else {
                    pointer_.MoveTo(at);
                }
            }
            break;
        }
        default:
            break;
    }
}

void DesktopWindow::UpdateScreenSize() {
    // Drawable pixels are wanted; the size in window points stands in when the renderer cannot
    // tell.
    if (SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth_, &pixelHeight_) != 0)
        SDL_GetWindowSize(window_.get(), &pixelWidth_, &pixelHeight_);
    engine_->screenWidth = pixelWidth_;
    engine_->screenHeight = pixelHeight_;
}

void DesktopWindow::DrawFrame() {
    // Without a render system the empty list is drawn, which clears the window to black.
    static const DrawList kNothing;
    const RenderSystem* render = engine_->FindSystem<RenderSystem>();
    drawer_->Draw(render ? render->drawList() : kNothing, pixelWidth_, pixelHeight_);
}

RgbaPicture DesktopWindow::ReadFrame() {
    // SDL does not keep the back buffer's contents after a present, so the frame is drawn again
    // before its pixels are read.
    DrawFrame();
    RgbaPicture picture(pixelWidth_, pixelHeight_);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.bytes.data(),
                             pixelWidth_ * 4) != 0)
        ThrowSdlError("cannot read the window's pixels");
    picture.MakeOpaque();
    return picture;
}

}  // namespace ts
