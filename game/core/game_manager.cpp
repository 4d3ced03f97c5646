/*
 * Runs the play scene from its first frame until it is left. LoadLevel picks a level from the test
 * fields or from the stored progress, CreateLevel instantiates its template, and the VO_SoundPlay
 * sequence then speaks the introduction. The button methods report to analytics and end in a scene
 * change: to the play scene again through ReloadPlayScene or ResetGame, or to the grid through
 * GoHome. Rewarded buttons come in pairs, where the public method asks for the ad and the
 * underscored one is its reward callback. HandlePref alone writes "Level" and "Stage" here, so
 * events that name the finished level must be sent before it.
 */
#include "game/core/game_manager.h"

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "game/ads/ads_manager.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/level_events.h"
#include "game/core/progress.h"
#include "game/hud/hints_manager.h"
#include "game/hud/level_hints.h"
#include "game/hud/ui_manager.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

namespace {

constexpr double kIntroPollSeconds = 0.1;
constexpr int kClaimedHints = 3;
constexpr const char* kLevelGridScene = "Level Selection";

}  // namespace

// LoadLevel runs before the loading panel is hidden, so the panel stays up while the level is
// being made. The panel is hidden even when LoadLevel gave up early.
void GameManager::OnFirstFrame() {
    Engine::Current().targetFrameRate = 60;
    LoadLevel();
    if (AdsManager::instance && AdsManager::instance->LoadingPanel)
        AdsManager::instance->LoadingPanel->SetActive(false);
}

// Each early return also skips the introduction, since StartSequence is reached only once
// CreateLevel has set levelObj. A testLevel object already in the scene is merely activated: it
// gets no spoken introduction, and levelObj is not set for it.
void GameManager::LoadLevel() {
    int index = 0;
    if (isTest) {
        if (testLevel) {
            testLevel->SetActive(true);
            return;
        }
        index = levelTestNumber;
        // CreateLevel indexes levelsNames unchecked, so the range is settled here: with 5 names, 0
        // to 4 pass and 5 is refused.
        if (index < 0 || index >= static_cast<int>(levelsNames.size())) {
            Log::Error("GameManager: levelTestNumber " + std::to_string(index) +
                       " is outside levelsNames (" + std::to_string(levelsNames.size()) +
                       " names)");
            return;
        }
        if (!CreateLevel(index)) return;
    } else {
        if (levelsNames.empty()) {
            Log::Error("GameManager: levelsNames is empty, there is no level to load");
            return;
        }
        index = LevelIndexIn(StoredLevel(), static_cast<int>(levelsNames.size()));
        if (!HasLevelTemplate(levelsNames, index)) {
            // Reached only by a way in that did not ask first (a prefs file of a later
            // version, a start straight into this scene): the grid tells the player.
            Log::Info("GameManager: " + LevelTemplatePath(levelsNames[index]) +
                      " is not built yet; back to the level grid");
            Engine::Current().LoadScene(kLevelGridScene);
            return;
        }
        if (!CreateLevel(index)) return;
        // Sent only for a level that was really created, and not in test mode, so test runs do not
        // count as level starts.
        GA_Aanalytics::GA_LevelStartEvent(LevelEventName(index));
    }
    StartSequence(VO_SoundPlay(index));
}

// Needs an index inside levelsNames. levelObj is assigned last, so it is not changed when loading
// or instantiating throws.
bool GameManager::CreateLevel(int index) {
    try {
        TemplatePtr level = Resources::LoadTemplate(LevelTemplatePath(levelsNames[index]));
        SceneObject& made = Instantiate(*level);
        made.transform().SetParent(levelParent.get());
        levelObj = &made;
        return true;
    } catch (const SceneDataError& e) {
        // The validator keeps this from shipping; a player is better off with the HUD and
        // its home button than with a crash.
        Log::Error(e.what());
        return false;
    }
}

// Waits one frame, then polls until DetectInput allows input. A level past the end of levelWiseVO,
// or with an empty slot there, is simply not spoken, while its hint texts are still updated.
Sequence GameManager::VO_SoundPlay(int level) {
    co_await NextFrame();
    while (!UIManager::Instance()->DetectInput()) co_await Wait(kIntroPollSeconds);
    if (level >= 0 && level < static_cast<int>(levelWiseVO.size()) && levelWiseVO[level])
        SoundManagerVellom::Instance()->PlayClip(levelWiseVO[level], true, 1);
    if (!levelObj) co_return;
    if (Level_Hints* hints = levelObj->GetComponentInChildren<Level_Hints>())
        hints->UpdateTopBottomText();
}

// The level is read once, before anything is written, so the completion event names the level just
// finished and not the one AfterCompletion moves on to.
void GameManager::HandlePref() {
    int level = StoredLevel();
    GA_Aanalytics::GA_LevelCompleteEvent(LevelEventName(level));
    Progress next =
        AfterCompletion({level, Prefs::GetInt("Stage", 0)}, static_cast<int>(levelsNames.size()));
    Prefs::SetInt("Level", next.level);
    Prefs::SetInt("Stage", next.stage);
    // Progress is what the player would miss most after a crash; it is kept at once.
    Prefs::Save();
}

void GameManager::NextLevel() {
    _NextLevelWin();
}

void GameManager::_NextLevelWin() {
    ReloadPlayScene();
}

void GameManager::Claim_3X_NextLevel() {
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedAd(
            AdsManager::RewardedOn(*this, &GameManager::_Claim_3X));
}

// Reward callback of Claim_3X_NextLevel. It adds the hints and leaves progress alone, then
// restarts through ResetGame, which does not go through AdCall as ReloadPlayScene may.
void GameManager::_Claim_3X() {
    GA_Aanalytics::GA_CustomDesingEvent("rew_claim_3x");
    SoundManagerVellom* sound = SoundManagerVellom::Instance();
    if (sound->bonusClaim) sound->PlayClip(sound->bonusClaim, true, 1);
    HintsManager::Instance()->AddHints(kClaimedHints);
    ResetGame();
}

void GameManager::SkipLevel() {
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedAd(
            AdsManager::RewardedOn(*this, &GameManager::_SkipLevel));
}

// The skip event must go out before HandlePref, which moves the stored level on. Because
// HandlePref also reports a completion, a skipped level is counted as completed in analytics too.
void GameManager::_SkipLevel() {
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_fail_skip_reward"));
    HandlePref();
    ResetGame();
}

void GameManager::ResetGame() {
    if (LeftForTheGridInstead()) return;
    Engine::Current().ReloadScene();
}

void GameManager::FailReplay() {
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_fail_replay"));
    ReloadPlayScene();
}

void GameManager::PauseReplay() {
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_pause_replay"));
    ReloadPlayScene();
}

void GameManager::FailHome() {
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_fail_home"));
    GoHome();
}

void GameManager::PauseHome() {
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_pause_home"));
    GoHome();
}

void GameManager::WinHome() {
    GoHome();
}

// The grid check comes first, so no "GamePlay" ad call is made when the player is sent to the
// grid. When an ad can be shown, the scene's name is handed to AdCall and nothing is reloaded
// here.
void GameManager::ReloadPlayScene() {
    if (LeftForTheGridInstead()) return;
    if (AdsManager::instance && AdsManager::instance->canShowAd)
        AdsManager::instance->AdCall("GamePlay");
    else
        Engine::Current().ReloadScene();
}

// Test mode is exempt, because there the level comes from the test fields and the stored one does
// not matter. On true the scene change has already been requested, so callers must return without
// asking for another.
bool GameManager::LeftForTheGridInstead() {
    if (isTest || StoredLevelHasTemplate(levelsNames)) return false;
    GoHome();
    return true;
}

void GameManager::GoHome() {
    if (AdsManager::instance && AdsManager::instance->canShowAd)
        AdsManager::instance->AdCall(kLevelGridScene);
    else
        Engine::Current().LoadScene(kLevelGridScene);
}

// Binds fields and methods to the names they are described under. levelObj is left out because
// CreateLevel fills it at run time.
void GameManager::Describe(Describer<GameManager>& d) {
    d.Field("isTest", &GameManager::isTest)
        .Field("levelTestNumber", &GameManager::levelTestNumber)
        .Field("testLevel", &GameManager::testLevel)
        .Field("levelsNames", &GameManager::levelsNames)
        .Field("winParticles", &GameManager::winParticles)
        .Field("levelWiseVO", &GameManager::levelWiseVO)
        .Field("levelParent", &GameManager::levelParent)
        .Field("clickFx", &GameManager::clickFx)
        .Method("LoadLevel", &GameManager::LoadLevel)
        .Method("VO_SoundPlay", &GameManager::VO_SoundPlay)
        .Method("HandlePref", &GameManager::HandlePref)
        .Method("NextLevel", &GameManager::NextLevel)
        .Method("_NextLevelWin", &GameManager::_NextLevelWin)
        .Method("Claim_3X_NextLevel", &GameManager::Claim_3X_NextLevel)
        .Method("_Claim_3X", &GameManager::_Claim_3X)
        .Method("SkipLevel", &GameManager::SkipLevel)
        .Method("_SkipLevel", &GameManager::_SkipLevel)
        .Method("ResetGame", &GameManager::ResetGame)
        .Method("FailReplay", &GameManager::FailReplay)
        .Method("PauseReplay", &GameManager::PauseReplay)
        .Method("FailHome", &GameManager::FailHome)
        .Method("PauseHome", &GameManager::PauseHome)
        .Method("WinHome", &GameManager::WinHome);
}

}  // namespace ts
