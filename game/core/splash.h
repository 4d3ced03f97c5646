#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

class Image;

// The first scene's script: a welcome screen on the launches before the player has pressed
// its Play button, then a loading bar that fills over 7 s, then the routing: the launch that
// has never been routed goes straight into play, every later one to the level selection.
class Splash : public Script {
  public:
    // How long the loading bar takes to fill, in its two waits.
    static constexpr double kFirstLoadingWait = 2;
    static constexpr double kSecondLoadingWait = 5;
    // How often the start sequence looks whether the welcome screen is gone.
    static constexpr double kWelcomePoll = 0.1;

    // Scene data.
    Ref<SceneObject> welcomeScreen;
    Ref<SceneObject> umpScreen;
    Ref<SceneObject> companyPanel;
    Ref<Image> FillImage;

    // The welcome screen's play button: the screen goes for good.
    void Play();
    // The welcome screen's privacy link; the address is a setting bound in scene data.
    void PrivacyLink(std::string privacyUrlLink);
    void LoadLevel();

    void OnActivated() override;
    void OnFirstFrame() override;

    static void Describe(Describer<Splash>& d);

  private:
    Sequence StartLoading();
};

}  // namespace ts
