#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/particle_effect.h"
#include "game/core/abstract_singleton.h"

namespace ts {

template <class T>
class Describer;

// The host of the "GamePlay" scene: it creates the level the player is to play, plays the
// level's spoken introduction once no blocking panel is open, runs the buttons of the win,
// lose and pause screens, and is the one place that advances the player's progress.
class GameManager : public AbstractSingleton<GameManager> {
  public:
    bool isTest = false;
    int levelTestNumber = 0;
    Ref<SceneObject> testLevel;
    std::vector<std::string> levelsNames;
    Ref<ParticleEffect> winParticles;
    std::vector<AudioClipPtr> levelWiseVO;
    Ref<Transform> levelParent;
    Ref<ParticleEffect> clickFx;
    // The level made by LoadLevel in this scene.
    Ref<SceneObject> levelObj;

    void OnFirstFrame() override;

    void LoadLevel();
    Sequence VO_SoundPlay(int level);
    void HandlePref();

    void NextLevel();
    void _NextLevelWin();
    void Claim_3X_NextLevel();
    void _Claim_3X();
    void SkipLevel();
    void _SkipLevel();
    void ResetGame();
    void FailReplay();
    void PauseReplay();
    void FailHome();
    void PauseHome();
    void WinHome();

    static void Describe(Describer<GameManager>& d);

  private:
    bool CreateLevel(int index);
    // Every reload of the play scene: the stored "Level" may have moved on to a slot whose
    // level is not built yet, and then the player goes to the level grid, which says so,
    // instead of into an empty play scene. Progress stays as it is. Whether it went there.
    bool LeftForTheGridInstead();
    void ReloadPlayScene();
    void GoHome();
};

}  // namespace ts
