// The real tensteps window, run under Xvfb: it opens on a scene with a panel, a synthetic
// click on the panel's button hides the panel, Escape quits, and what the app leaves behind
// (exit status, state dump, screenshot, saved prefs) shows it all happened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/png_file.h"

extern char** environ;

namespace ts {
namespace {

constexpr auto kPatience = std::chrono::seconds(60);

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ts_window_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string Xdotool(const std::string& arguments) {
    return Output(std::string("'") + TENSTEPS_XDOTOOL + "' " + arguments);
}

// tensteps on the smoke scene, its output in `log`.
pid_t StartGame(const TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args{TENSTEPS_BIN,
                                  "--scene",
                                  "Smoke",
                                  "--assets",
                                  std::string(TENSTEPS_TEST_DATA) + "/platform/sdl/assets",
                                  "--assets",
                                  TENSTEPS_PROBE_BAKED,
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--screenshot-on-quit",
                                  (dir / "window.png").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    std::string log = (dir / "log").string();
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    // A mixer with no sound card behind it, so the audio path runs too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In a sanitizer build the game is checked for every fault but leaks: the system
    // libraries SDL loads for the window (GL, D-Bus) keep memory until exit, and by then
    // they are unloaded, so their leaks cannot even be told apart from the game's. The
    // game's own drawing, text and sound are leak-checked in platform_sdl_test.
    std::string sanitizer = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (sanitizer + (sanitizer.empty() ? "" : ":") + "detect_leaks=0").c_str(),
           1);
    pid_t pid = 0;
    int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? pid : -1;
}

// The exit status once the game has ended, or -1 if it does not end in time (it is killed).
// `nudge`, when given, runs at once and then every half second while the game runs.
int WaitForExit(pid_t pid, const std::function<void()>& nudge = {}) {
    auto now = std::chrono::steady_clock::now;
    auto deadline = now() + kPatience;
    auto nextNudge = now();
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            return -1;
        }
        if (nudge && now() >= nextNudge) {
            nudge();
            nextNudge = now() + std::chrono::milliseconds(500);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The X window of the game once it is mapped; empty if the game ends first.
std::string WaitForWindow(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string found = Xdotool("search --onlyvisible --name '^Ten Steps$'");
        if (!found.empty()) return found.substr(0, found.find('\n'));
        if (waitpid(pid, nullptr, WNOHANG) != 0) return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "";
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Near(const RgbaPicture::Pixel& p, int r, int g, int b) {
    return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12;
}

const nlohmann::json* Find(const nlohmann::json& objects, const std::string& name) {
    for (const nlohmann::json& o : objects) {
        if (o["name"] == name) return &o;
        if (o.contains("children"))
            if (const nlohmann::json* found = Find(o["children"], name)) return found;
    }
    return nullptr;
}

// Where the panel is on the default 540 x 960 window, clear of its button and its title.
constexpr int kPanelX = 100, kPanelY = 600;

TEST(DesktopWindow, OpensOnTheSceneAskedFor) {
    TempDir dir;
    pid_t game = StartGame(dir, {"--frames", "3"});
    ASSERT_GT(game, 0);
    ASSERT_EQ(WaitForExit(game), 0) << Read(dir / "log");
    RgbaPicture shot = ReadPng(dir / "window.png");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(Near(shot.At(kPanelX, kPanelY), 0xF3, 0xE9, 0xD2)) << "the panel is not shown";
}

TEST(DesktopWindow, AClickOnTheButtonHidesThePanelAndEscapeQuits) {
    TempDir dir;
    pid_t game = StartGame(dir, {"--dump-on-quit", (dir / "state.json").string()});
    ASSERT_GT(game, 0);
    std::string window = WaitForWindow(game);
    if (window.empty()) {
        WaitForExit(game);
        FAIL() << "no window appeared\n" << Read(dir / "log");
    }
    Xdotool("mousemove --window " + window + " 270 480 click 1");
    // A key pressed while the new window is still taking the keyboard focus is lost, which
    // a loaded machine makes likely: Escape is pressed until the game ends.
    ASSERT_EQ(WaitForExit(game, [] { Xdotool("key Escape"); }), 0) << Read(dir / "log");

    nlohmann::json state = nlohmann::json::parse(Read(dir / "state.json"));
    EXPECT_EQ(state["scene"], "Smoke");
    const nlohmann::json* panel = Find(state["objects"], "Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ((*panel)["active"], false) << "the click did not reach the button";

    RgbaPicture shot = ReadPng(dir / "window.png");
    EXPECT_TRUE(Near(shot.At(kPanelX, kPanelY), 0x2A, 0x3B, 0x4C)) << "the panel still shows";
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.json")) << "prefs not saved on quit";
}

}  // namespace
}  // namespace ts
