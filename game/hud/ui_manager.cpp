/*
 * Drives the HUD's texts, step bar and end-of-level panels for the other scripts. Level_Hints
 * sends the level's texts, which FadeTexts dims after a budget of free play; Level_Timer opens the
 * revive panel, and the player's choice goes back to that timer through cur_Level_Timer. Win and
 * lose screens run as sequences, so their public methods return before the screen appears.
 * DetectInput is the shared pause test: both the text budgets and the level countdown stand still
 * while it is false.
 */
#include "game/hud/ui_manager.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/render/particle_effect.h"
#include "engine/render/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/game_manager.h"
#include "game/core/level_events.h"
#include "game/core/object_groups.h"
#include "game/core/progress.h"
#include "game/display/off_panel_animation.h"
#include "game/hud/level_timer.h"
#include "game/hud/number_format.h"
#include "game/hud/rewarded_video.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/localization_manager.h"
#include "game/services/ga_aanalytics.h"
#include "game/services/in_app_review_manager.h"
#include "game/services/ump_manager.h"

namespace ts {

namespace {

// Budgets are counted in tenths of a second, so that 45 s is exactly 450 ticks.
constexpr double kFadeTick = 0.1;
// The level index whose bottom text first shows in the middle place.
constexpr int kMiddleTextLevel = 1;

bool IsArabic() {
    return LocalizationManager::Instance()->GetCurrentLanguage() == "Arabic";
}

void SetAlpha(Text& text, float alpha) {
    // A fade still running would go on changing the alpha and undo the value set below.
    Tweens::Kill(text);
    text.color.a = alpha;
}

void SetIcon(const Ref<Image>& image, const std::vector<Sprite>& icons, int levelIndex) {
    // An index without an icon leaves the image as it is; with 10 icons, index 10 is already out
    // of range.
    if (image && levelIndex >= 0 && levelIndex < static_cast<int>(icons.size()))
        image->sprite = icons[static_cast<size_t>(levelIndex)];
}

// A panel with a closing animation plays it and hides itself when it is over; any other
// closes at once.
void ClosePanel(const Ref<SceneObject>& panel) {
    if (!panel) return;
    if (OffPanelAnimation* closing = panel->GetComponent<OffPanelAnimation>())
        closing->OffPanel();
    else
        panel->SetActive(false);
}

// The levels after which the player is asked for a store review.
bool AsksForReview(int levelIndex) {
    return levelIndex == 2 || levelIndex == 11 || levelIndex == 23;
}

// Takes a pointer to member, so the caller names the clip and the sound manager is looked up only
// here.
void PlayShared(AudioClipPtr SoundManagerVellom::*clip) {
    SoundManagerVellom& sound = *SoundManagerVellom::Instance();
    sound.PlayClip(sound.*clip, true, 1);
}

// The level just played, as the play scene picked it from the stored "Level".
int PlayedLevel() {
    return StoredLevelIn(static_cast<int>(GameManager::Instance()->levelsNames.size()));
}

}  // namespace

// A panel blocks only while it is active in the hierarchy, so one that is switched on under a
// hidden parent does not count. Empty references are skipped.
bool UIManager::DetectInput() const {
    if (UmpManager::IsFormShowing()) return false;
    for (const Ref<SceneObject>& panel : panelToBlockInput)
        if (panel && panel->activeInHierarchy()) return false;
    return true;
}

void UIManager::ShowTopAndBottomTexts(std::string topText, std::string bottomText,
                                      std::string winText, std::string failText) {
    // Only top and bottom are shaped: Level_Hints passes win and fail texts in English alone and
    // empty ones otherwise.
    if (IsArabic()) {
        topText = ShapeArabic(topText);
        bottomText = ShapeArabic(bottomText);
    }
    if (inGameLevelText_Top) inGameLevelText_Top->text = topText;
    if (inGameLevelText_Bottom) inGameLevelText_Bottom->text = bottomText;
    if (win_LevelWise_Text) win_LevelWise_Text->text = winText;
    if (lose_LevelWise_Text) lose_LevelWise_Text->text = failText;

    // Shown again (another language, a later call of the level): the budget starts over instead of
    // an older countdown fading the new text early.
    StopSequence(textFade_);
    // The middle place is used only when the scene has that label; otherwise this level shows its
    // bottom text like the others.
    bool middleFirst = StoredLevel() == kMiddleTextLevel && inGameLevelText_Mid_Extra;
    if (middleFirst) {
        // The bottom label already holds its text and is only made transparent; FadeTexts makes it
        // visible once the middle text's time is up.
        if (inGameLevelText_Bottom) SetAlpha(*inGameLevelText_Bottom, 0);
        inGameLevelText_Mid_Extra->text = bottomText;
        if (SceneObject* holder = inGameLevelText_Mid_Extra->object().parentObject())
            holder->SetActive(true);
        SetAlpha(*inGameLevelText_Mid_Extra, 1);
    } else if (inGameLevelText_Bottom) {
        SetAlpha(*inGameLevelText_Bottom, 1);
    }
    textFade_ = StartSequence(FadeTexts(middleFirst));
}

// Each budget goes down only on ticks where DetectInput is true. A budget of 450 ticks thus lasts
// 45 seconds of free play, and 10 seconds under a blocking panel push the fade back by about as
// much.
Sequence UIManager::FadeTexts(bool middleFirst) {
    if (middleFirst) {
        for (int left = kShortFadeTenths; left > 0;) {
            co_await Wait(kFadeTick);
            if (DetectInput()) --left;
        }
        if (inGameLevelText_Mid_Extra) {
            Tweens::Fade(*inGameLevelText_Mid_Extra, 0, kTextFadeSeconds);
            if (SceneObject* holder = inGameLevelText_Mid_Extra->object().parentObject())
                holder->SetActive(false);
        }
        // The bottom text takes over from the middle one and then gets the whole long budget below
        // for itself.
        if (inGameLevelText_Bottom) SetAlpha(*inGameLevelText_Bottom, 1);
    }
    for (int left = kLongFadeTenths; left > 0;) {
        co_await Wait(kFadeTick);
        if (DetectInput()) --left;
    }
    // The label is checked only now, as it may have gone during the waits.
    if (inGameLevelText_Bottom) Tweens::Fade(*inGameLevelText_Bottom, 0, kTextFadeSeconds);
}

void UIManager::ShowBarWithSteps(int currentSteps, int totalSteps) {
    UpdateBar(currentSteps, totalSteps);
    SetActive(barObj, true);
}

void UIManager::UpdateBar(int currentSteps, int totalSteps) {
    if (fillBar) {
        // A total of 0 gives an empty bar instead of a division by zero. The clamp holds the fill
        // alone: 12 steps of 10 fill the bar to 1, while the label still reads "12 / 10".
        float amount = totalSteps > 0 ? static_cast<float>(currentSteps) / totalSteps : 0;
        fillBar->fillAmount = std::clamp(amount, 0.0f, 1.0f);
    }
    if (barText) barText->text = StepsText(currentSteps, totalSteps);
}

// levelNumber counts from 0, so index 4 is shown as 5. In Arabic the number is placed before the
// shaped word; in other languages it follows the word.
void UIManager::CheckLevelText(Text* levelNumberText, int levelNumber) {
    if (!levelNumberText) return;
    std::string word = LocalizationManager::Instance()->GetLocalizedValue("level");
    std::string number = std::to_string(levelNumber + 1);
    if (IsArabic())
        levelNumberText->text = number + " " + ShapeArabic(word);
    else
        levelNumberText->text = word + " " + number;
}

void UIManager::CloseBlockingPanels() {
    for (const Ref<SceneObject>& panel : panelToBlockInput) SetActive(panel, false);
}

// Only starts the sequence; the caller goes on at once, and the panel appears later.
void UIManager::ShowLevelWinScreen(float wait) {
    StartSequence(_ShowLevelWinScreen(wait));
}

void UIManager::ShowLevelLoseScreen(float wait) {
    StartSequence(_ShowLevelLoseScreen(wait));
}

Sequence UIManager::_ShowLevelWinScreen(float wait) {
    // Read once, before the waits and HandlePref, so the icon, the title and the review test all
    // speak of the same level.
    int level = PlayedLevel();
    SetIcon(win_Level_Icon, allLevelsEndScreenIcons, level);
    CheckLevelText(win_Level_Text.get(), level);
    // Particles and sound come one second ahead of the panel: a wait of 3 is split into 2 and 1. A
    // wait below 1 is cut to 0 here, so the panel never comes sooner than a second after the call.
    co_await Wait(std::max(wait - 1.0f, 0.0f));
    GameManager& game = *GameManager::Instance();
    if (game.winParticles) game.winParticles->Play();
    game.HandlePref();
    PlayShared(&SoundManagerVellom::winClip);
    co_await Wait(1);
    // The indexes count from 0, so the review is asked for after levels 3, 12 and 24 as the player
    // sees them. Without a review service the step is skipped.
    if (AsksForReview(level))
        if (InAppReviewManager* review = InAppReviewManager::instance.get()) review->Review();
    // Hidden before the screen opens, so the button is not seen until ShowNothanks brings it back
    // after kNothanksDelay.
    SetActive(winScreenNothanksBtn, false);
    // Has to come before the win screen opens: if that screen is itself in panelToBlockInput,
    // closing afterwards would hide it again.
    CloseBlockingPanels();
    SetActive(winScreen, true);
    // The method is named by a string, so renaming ShowNothanks means changing this line and its
    // entry in Describe.
    Invoke("ShowNothanks", kNothanksDelay);
}

Sequence UIManager::_ShowLevelLoseScreen(float wait) {
    int level = PlayedLevel();
    SetIcon(lose_Level_Icon, allLevelsIcons, level);
    CheckLevelText(lose_Level_Text.get(), level);
    // The event and the sound do not wait; only the panel is held back by the full wait.
    GA_Aanalytics::GA_LevelFailEvent(LevelEventName(level));
    PlayShared(&SoundManagerVellom::loseClip);
    co_await Wait(wait);
    // Closed first for the same reason as on the win screen: the list may contain the lose screen.
    CloseBlockingPanels();
    SetActive(loseScreen, true);
}

void UIManager::ShowNothanks() {
    SetActive(winScreenNothanksBtn, true);
}

void UIManager::ShowRevivePanel(Level_Timer* level_Timer) {
    // Kept so that _Revive and _GiveUP reach the timer that ran out; both skip it if it has gone
    // by then.
    cur_Level_Timer = level_Timer;
    SetActive(reviveScreen, true);
}

void UIManager::Revive() {
    // The panel stays open until the reward runs, so a player who does not finish the video can
    // still give up.
    ShowRewardedVideo(*this, &UIManager::_Revive);
}

void UIManager::_Revive() {
    // Refills the timer and restarts its countdown before the panel closes; a panel with a closing
    // animation may stay visible a little longer.
    if (cur_Level_Timer) cur_Level_Timer->Revive();
    ClosePanel(reviveScreen);
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_out_of_time_reward_taken"));
}

void UIManager::GiveUP() {
    _GiveUP();
}

void UIManager::_GiveUP() {
    // Runs the level's own onGiveUP event through the timer. The panel is then switched off
    // directly, without the closing animation that _Revive allows.
    if (cur_Level_Timer) cur_Level_Timer->GiveUP();
    SetActive(reviveScreen, false);
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent("_out_of_time_cross"));
}

// cur_Level_Timer is not listed, as it is set during play by ShowRevivePanel.
void UIManager::Describe(Describer<UIManager>& d) {
    d.Field("timerObjUI", &UIManager::timerObjUI)
        .Field("timerfillBar", &UIManager::timerfillBar)
        .Field("timerText", &UIManager::timerText)
        .Field("panelToBlockInput", &UIManager::panelToBlockInput)
        .Field("reviveScreen", &UIManager::reviveScreen)
        .Field("loseScreen", &UIManager::loseScreen)
        .Field("winScreen", &UIManager::winScreen)
        .Field("hintScreen", &UIManager::hintScreen)
        .Field("answersScreen", &UIManager::answersScreen)
        .Field("winScreenNothanksBtn", &UIManager::winScreenNothanksBtn)
        .Field("hintsContents", &UIManager::hintsContents)
        .Field("hintTextPrefab", &UIManager::hintTextPrefab)
        .Field("lose_Level_Icon", &UIManager::lose_Level_Icon)
        .Field("lose_Level_Text", &UIManager::lose_Level_Text)
        .Field("lose_LevelWise_Text", &UIManager::lose_LevelWise_Text)
        .Field("win_Level_Icon", &UIManager::win_Level_Icon)
        .Field("win_Level_Text", &UIManager::win_Level_Text)
        .Field("win_LevelWise_Text", &UIManager::win_LevelWise_Text)
        .Field("allLevelsIcons", &UIManager::allLevelsIcons)
        .Field("allLevelsEndScreenIcons", &UIManager::allLevelsEndScreenIcons)
        .Field("barObj", &UIManager::barObj)
        .Field("fillBar", &UIManager::fillBar)
        .Field("barText", &UIManager::barText)
        .Field("inGameLevelText_Top", &UIManager::inGameLevelText_Top)
        .Field("inGameLevelText_Bottom", &UIManager::inGameLevelText_Bottom)
        .Field("inGameLevelText_Mid_Extra", &UIManager::inGameLevelText_Mid_Extra)
        .Method("Revive", &UIManager::Revive)
        .Method("_Revive", &UIManager::_Revive)
        .Method("GiveUP", &UIManager::GiveUP)
        .Method("_GiveUP", &UIManager::_GiveUP)
        .Method("ShowLevelWinScreen", &UIManager::ShowLevelWinScreen)
        .Method("ShowLevelLoseScreen", &UIManager::ShowLevelLoseScreen)
        .Method("_ShowLevelWinScreen", &UIManager::_ShowLevelWinScreen)
        .Method("_ShowLevelLoseScreen", &UIManager::_ShowLevelLoseScreen)
        .Method("ShowNothanks", &UIManager::ShowNothanks);
}

}  // namespace ts
