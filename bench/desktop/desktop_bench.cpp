// What the desktop game costs: the time from starting the tensteps process to its first
// presented frame, the CPU time of one frame of a room like the play scene (the engine's
// step alone, with the software renderer drawing it, and in the real window), and the
// resident memory once every scene has been loaded and drawn. Without a display the window runs on
// SDL's offscreen driver; without SDL_AUDIODRIVER the mixer runs on the dummy driver.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "game/register_game_types.h"
#include "platform/headless/headless_runner.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/frame_drawer.h"

extern char** environ;

namespace ts {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

std::vector<std::filesystem::path> RoomRoots() {
    return {TENSTEPS_ROOM_ASSETS, TENSTEPS_ROOM_BAKED};
}

std::vector<std::filesystem::path> RootsFor(const std::string& scene) {
    return scene == "Room" ? RoomRoots() : Resources::BuiltInRoots();
}

void UseStandInDevices() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// tensteps --frames 1 from spawn to exit: an upper bound of the time to the first
// presented frame, since it includes tearing down.
void BM_StartToFirstFrame(benchmark::State& state, const std::string& scene) {
    UseStandInDevices();
    std::filesystem::path data = std::filesystem::temp_directory_path() / "ts_bench_desktop";
    std::vector<std::string> args{TENSTEPS_BIN,  "--scene",  scene, "--data-dir",
                                  data.string(), "--frames", "1"};
    for (const auto& root : RootsFor(scene)) {
        args.push_back("--assets");
        args.push_back(root.string());
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        int raw = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &raw, 0) != pid || !WIFEXITED(raw) || WEXITSTATUS(raw) != 0) {
            state.SkipWithError(("tensteps did not show " + scene).c_str());
            break;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, room, std::string("Room"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, gameplay, std::string("GamePlay"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A software renderer drawing into memory at the window's default size.
struct SoftwareTarget {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
};

// A runner showing `scene` after its first frames, or null when it does not load.
std::unique_ptr<HeadlessRunner> Showing(const std::string& scene, benchmark::State& state) {
    RegisterEngineTypes();
    RegisterGameTypes();
    Resources::SetRoots(RootsFor(scene));
    auto runner = std::make_unique<HeadlessRunner>();
    runner->engine().screenWidth = kWindowWidth;
    runner->engine().screenHeight = kWindowHeight;
    Resources::InstallSceneBuilder(runner->engine());
    try {
        runner->engine().LoadScene(scene);
        runner->StepFrames(2);
    } catch (const std::exception& e) {
        state.SkipWithError((scene + " does not load: " + e.what()).c_str());
        return nullptr;
    }
    return runner;
}

// range(0): 0 steps the engine only, 1 also draws the frame with the software renderer.
void BM_FrameCpu(benchmark::State& state, const std::string& scene) {
    std::unique_ptr<HeadlessRunner> runner = Showing(scene, state);
    if (!runner) return;
    bool draw = state.range(0) == 1;
    SoftwareTarget target;
    FrameDrawer drawer(target.renderer.get());
    const RenderSystem& render = runner->engine().System<RenderSystem>();
    for (auto _ : state) {
        runner->StepFrames(1);
        if (draw) {
            drawer.Draw(render.drawList(), kWindowWidth, kWindowHeight);
            SDL_RenderFlush(target.renderer.get());
        }
    }
    state.counters["items"] = static_cast<double>(render.drawList().items.size());
}
BENCHMARK_CAPTURE(BM_FrameCpu, room, std::string("Room"))
    ->ArgName("draw")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameCpu, gameplay, std::string("GamePlay"))
    ->ArgName("draw")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The real window's frame: events, step, drawing with the window's renderer (a GPU one
// where there is one) and presenting. Needs a display; run under xvfb-run otherwise, where
// Mesa's GL stands in for the GPU.
void BM_WindowFrameCpu(benchmark::State& state, const std::string& scene) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    RegisterEngineTypes();
    RegisterGameTypes();
    Resources::SetRoots(RootsFor(scene));
    DesktopWindow window(WindowOptions{});
    Resources::InstallSceneBuilder(window.engine());
    try {
        window.engine().LoadScene(scene);
        window.Frame();
        window.Frame();
    } catch (const std::exception& e) {
        state.SkipWithError((scene + " does not load: " + e.what()).c_str());
        return;
    }
    for (auto _ : state) window.Frame();
    state.counters["items"] =
        static_cast<double>(window.engine().System<RenderSystem>().drawList().items.size());
}
BENCHMARK_CAPTURE(BM_WindowFrameCpu, room, std::string("Room"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowFrameCpu, gameplay, std::string("GamePlay"))
    ->Unit(benchmark::kMicrosecond);

double StatusMegabytes(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Every scene of the game's asset roots and the room, each loaded and run two frames: in
// the real window when there is a display (its GL driver counts too), else drawn by one
// software-rendering drawer. Fonts, the emoji sheet and text textures stay, as in the game.
void BM_ResidentMemoryAfterEveryScene(benchmark::State& state) {
    RegisterEngineTypes();
    RegisterGameTypes();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<DesktopWindow> window;
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        window = std::make_unique<DesktopWindow>(WindowOptions{});
    std::unique_ptr<SoftwareTarget> target;
    std::unique_ptr<FrameDrawer> drawer;
    int loaded = 0, failed = 0;
    auto show = [&](const std::string& scene) {
        if (window) {
            Resources::InstallSceneBuilder(window->engine());
            window->engine().LoadScene(scene);
            window->Frame();
            window->Frame();
            return;
        }
        HeadlessRunner runner;
        runner.engine().screenWidth = kWindowWidth;
        runner.engine().screenHeight = kWindowHeight;
        Resources::InstallSceneBuilder(runner.engine());
        runner.engine().LoadScene(scene);
        runner.StepFrames(2);
        if (!drawer) {
            target = std::make_unique<SoftwareTarget>();
            drawer = std::make_unique<FrameDrawer>(target->renderer.get());
        }
        drawer->Draw(runner.engine().System<RenderSystem>().drawList(), kWindowWidth,
                     kWindowHeight);
    };
    for (auto _ : state) {
        for (const auto& roots : {Resources::BuiltInRoots(), RoomRoots()}) {
            Resources::SetRoots(roots);
            for (const auto& root : roots) {
                if (!std::filesystem::is_directory(root / "scenes")) continue;
                for (const auto& file : std::filesystem::directory_iterator(root / "scenes")) {
                    try {
                        show(file.path().stem().string());
                        ++loaded;
                    } catch (const std::exception&) {
                        ++failed;
                    }
                }
            }
        }
        state.counters["resident_MB"] = StatusMegabytes("VmRSS");
        state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    }
    state.counters["scenes"] = loaded;
    state.counters["scenes_failing"] = failed;
    state.SetLabel(window ? "window" : "software renderer");
}
BENCHMARK(BM_ResidentMemoryAfterEveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts
