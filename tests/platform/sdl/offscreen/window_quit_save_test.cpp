#include <gtest/gtest.h>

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
// had changed since the last one.
TEST(WindowRun, AFaultThatEndsTheRunStillSavesThePrefs) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir data;
    Prefs::Open(data.path());
    {
        WindowOptions options;
        options.frameLimit = 30;
        DesktopWindow window(options);
        window.engine().CreateObject("Faulty").AddComponent<FaultyScript>();
        Prefs::SetInt("vibrations", 1);
        EXPECT_THROW(window.Run(), std::runtime_error);
    }
    EXPECT_EQ(PrefsStore(data.path()).GetInt("vibrations", 0), 1);
    Prefs::OpenInMemory();
}

}  // namespace
}  // namespace ts
