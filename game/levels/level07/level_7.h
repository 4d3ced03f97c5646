#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

class CameraResize;
class ScrollView;

// A house in trouble, wider than the screen: the player pans along it and drags tools from
// a scrolling tray at the bottom onto what needs them. The tape has to stop the leak before
// the sponge can soak up the puddle; the hammer is taken like any tool but brings the
// police, and so does the red buzzer on the wall. Water drips and a snake hisses from the
// start. Ten tools put to use win the level.
class Level_7 : public LevelScript {
  public:
    // The tray's scroll view and the camera's panning stand still while a tool is held.
    Ref<ScrollView> _scrollRect;
    // The play scene's camera fitter when left empty.
    Ref<CameraResize> myCam;
    bool isTaped = false;
    std::vector<Ref<SceneObject>> onWinOn;
    std::vector<Ref<SceneObject>> onWinOff;
    std::vector<Ref<SceneObject>> onFailOn;
    std::vector<Ref<SceneObject>> onFailOff;
    AudioClipPtr Buzzer;
    AudioClipPtr waring;
    AudioClipPtr police;
    AudioClipPtr ohClip;
    // Looping from the start; written silent in the scene and turned up when sounds are on.
    Ref<AudioSource> waterLeakBG;
    Ref<AudioSource> snakeBG;

    static constexpr double kOffObjectsSeconds = 1.5;
    static constexpr double kWinSceneDelay = 0.5;
    static constexpr double kWinSceneSeconds = 1;
    static constexpr double kFailSceneSeconds = 1;

    void OnFirstFrame() override;

    // Hides `objs` 1.5 s from now, on the level, so that the caller may go meanwhile.
    void OffObjects(std::vector<Ref<SceneObject>> objs);
    // A tool was picked up (false) or has come to rest, used or back in its slot (true).
    void SetTrayFree(bool free);

    Sequence onWin() override;
    Sequence onDeath(float wait) override;

    static void Describe(Describer<Level_7>& d);

  private:
    Sequence HideLater(std::vector<Ref<SceneObject>> objs);
};

}  // namespace ts
