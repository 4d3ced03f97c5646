/*
 * Takes the player from the start of the game through the welcome and loading screens to the first
 * scene. StartLoading polls until the welcome screen is inactive, fills the loading bar over its
 * two waits and then calls LoadLevel. Two stored flags steer it: one skips the welcome screen, the
 * other picks the scene.
 */
#include "game/core/splash.h"

#include "engine/app/application.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace ts {

namespace {

constexpr const char* kWelcomeKey = "Welcome";
constexpr const char* kFirstTimeKey = "FirstTime";
// The sum of both waits in StartLoading, so the bar is full just as the loading ends.
constexpr float kLoadingSeconds =
    static_cast<float>(Splash::kFirstLoadingWait + Splash::kSecondLoadingWait);

}  // namespace

void Splash::OnActivated() {
    // Runs on activation, ahead of the polling in StartLoading, so a player already welcomed goes
    // straight on to the loading.
    if (Prefs::GetInt(kWelcomeKey, 0) == 1 && welcomeScreen) welcomeScreen->SetActive(false);
}

void Splash::OnFirstFrame() {
    StartSequence(StartLoading());
}

Sequence Splash::StartLoading() {
    Engine::Current().targetFrameRate = 60;
    while (welcomeScreen && welcomeScreen->activeInHierarchy()) co_await Wait(kWelcomePoll);
    if (umpScreen) umpScreen->SetActive(true);
    if (companyPanel) companyPanel->SetActive(false);
    if (FillImage) Tweens::Fill(*FillImage, 1, kLoadingSeconds).Ease(Ease::Linear);
    co_await Wait(kFirstLoadingWait);
    co_await Wait(kSecondLoadingWait);
    LoadLevel();
}

void Splash::Play() {
    Prefs::SetInt(kWelcomeKey, 1);
    // Kept at once: a player who closes the game during the loading is not welcomed again.
    Prefs::Save();
    // Hiding the screen is also the signal that ends the polling loop in StartLoading.
    if (welcomeScreen) welcomeScreen->SetActive(false);
}

void Splash::PrivacyLink(std::string privacyUrlLink) {
    Application::OpenURL(privacyUrlLink);
}

void Splash::LoadLevel() {
    if (Prefs::GetInt(kFirstTimeKey, 0) == 1) {
        Engine::Current().LoadScene("Level Selection");
        return;
    }
    // The first run stores the flag and goes directly into play; later runs find 1 and open the
    // level selection instead.
    Prefs::SetInt(kFirstTimeKey, 1);
    Prefs::Save();
    Engine::Current().LoadScene("GamePlay");
}

void Splash::Describe(Describer<Splash>& d) {
    d.Field("welcomeScreen", &Splash::welcomeScreen)
        .Field("umpScreen", &Splash::umpScreen)
        .Field("companyPanel", &Splash::companyPanel)
        .Field("FillImage", &Splash::FillImage)
        .Method("Play", &Splash::Play)
        .Method("PrivacyLink", &Splash::PrivacyLink)
        .Method("LoadLevel", &Splash::LoadLevel);
}

}  // namespace ts
