/*
 * Controls the panning house level and its two endings. SetTrayFree switches the tray's scrolling
 * and the camera's panning together, so the two stay in step while tools are dragged. OffObjects
 * hides things later on the level's own sequence, and onWin and onDeath swap scene objects before
 * asking for the result screen.
 */
#include "game/levels/level07/level_7.h"

#include <utility>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/ui/scroll_view.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/display/camera_resize.h"

namespace ts {

void Level_7::OnFirstFrame() {
    BeginLevel();
    // A camera set in the scene is kept; otherwise the main one is tried. This must come before
    // SetTrayFree, which skips a null myCam and would leave panning unset.
    if (!myCam && Camera::Main()) myCam = Camera::Main()->object().GetComponent<CameraResize>();
    // The play scene's camera is written without panning; this house is wider than the
    // screen, so it pans from the start.
    SetTrayFree(true);
    if (SoundManagerVellom::Instance()->CanPlaySound()) {
        if (waterLeakBG) waterLeakBG->volume = 1;
        if (snakeBG) snakeBG->volume = 1;
    }
}

void Level_7::SetTrayFree(bool free) {
    if (_scrollRect) _scrollRect->SetEnabled(free);
    if (myCam) myCam->useCamMovement = free;
}

// The list is taken by value and moved into the sequence, which then owns it across the wait and
// does not depend on the caller's copy.
void Level_7::OffObjects(std::vector<Ref<SceneObject>> objs) {
    StartSequence(HideLater(std::move(objs)));
}

Sequence Level_7::HideLater(std::vector<Ref<SceneObject>> objs) {
    co_await Wait(kOffObjectsSeconds);
    SetAllActive(objs, false);
}

// The win screen follows after 2.5 s: 0.5 before the objects change and twice 1 after.
Sequence Level_7::onWin() {
    co_await Wait(kWinSceneDelay);
    SetAllActive(onWinOn, true);
    SetAllActive(onWinOff, false);
    co_await Wait(kWinSceneSeconds);
    co_await Wait(kWinSceneSeconds);
    ShowWin(1);
}

// The two sounds start one frame apart. With a wait of 0 the lose screen is asked for one frame
// and 1 s after the start.
Sequence Level_7::onDeath(float wait) {
    co_await Wait(wait);
    PlayLevelSound(waring);
    co_await NextFrame();
    PlayLevelSound(police);
    SetAllActive(onFailOn, true);
    SetAllActive(onFailOff, false);
    co_await Wait(kFailSceneSeconds);
    ShowLose(0);
}

void Level_7::Describe(Describer<Level_7>& d) {
    LevelScript::Describe(d);
    d.Field("_scrollRect", &Level_7::_scrollRect)
        .Field("myCam", &Level_7::myCam)
        .Field("onWinOn", &Level_7::onWinOn)
        .Field("onWinOff", &Level_7::onWinOff)
        .Field("onFailOn", &Level_7::onFailOn)
        .Field("onFailOff", &Level_7::onFailOff)
        .Field("Buzzer", &Level_7::Buzzer)
        .Field("waring", &Level_7::waring)
        .Field("police", &Level_7::police)
        .Field("ohClip", &Level_7::ohClip)
        .Field("waterLeakBG", &Level_7::waterLeakBG)
        .Field("snakeBG", &Level_7::snakeBG);
}

}  // namespace ts
