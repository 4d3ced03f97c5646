#include <string>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "hud_scene.h"
#include "tests/support/temp_dir.h"

// The note to the player when progress cannot be saved.
namespace ts {
namespace {

class SaveNoticeTest : public HudScene {
  protected:
    void TearDown() override {
        Prefs::OpenInMemory();
        HudScene::TearDown();
    }
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceAndThePlayGoesOn) {
    TempDir dir;
    WriteText(dir / "occupied", "a file where the data directory should be");
    Prefs::Open(dir / "occupied");
    LoadHud();
    BuildLevel(R"({"name": "Notice", "scripts": [{"type": "SaveNotice", "card": "/Notice/Card",
                   "showSeconds": 4}], "children": [{"name": "Card", "active": false}]})");
    LogCapture log;

    Prefs::SetInt("Level", 3);
    EXPECT_FALSE(Prefs::Save());
    Frames(1);
    EXPECT_TRUE(Active("/Notice/Card"));
    Run(4.1);
    EXPECT_FALSE(Active("/Notice/Card"));

    // Later saves try again, and fail quietly for the player.
    EXPECT_FALSE(Prefs::Save());
    Frames(2);
    EXPECT_FALSE(Active("/Notice/Card"));
    EXPECT_EQ(Prefs::GetInt("Level"), 3) << "the progress stays in play";
}

}  // namespace
}  // namespace ts
