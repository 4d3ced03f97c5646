#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/script.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_store.h"
#include "platform/sdl/desktop_window.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

// A fault in the game's code, some frames into the run.
class FaultyScript : public Script {
  public:
    void OnUpdate() override {
        if (++frames_ == 3) throw std::runtime_error("a fault in a frame");
    }

  private:
    int frames_ = 0;
};

// The run once ended through such a fault without the final save, losing what the player
// had changed since the last one. The window runs in a child process: SDL's video drivers
// keep memory to the end of a process, which the leak checker would take for the test's.
TEST(WindowRun, AFaultThatEndsTheRunStillSavesThePrefs) {
    TempDir data;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Prefs::Open(data.path());
        try {
            WindowOptions options;
            options.frameLimit = 30;
            DesktopWindow window(options);
            window.engine().CreateObject("Faulty").AddComponent<FaultyScript>();
            Prefs::SetInt("vibrations", 1);
            window.Run();
        } catch (const std::runtime_error&) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the fault must end the run";
    EXPECT_EQ(PrefsStore(data.path()).GetInt("vibrations", 0), 1);
}

}  // namespace
}  // namespace ts
