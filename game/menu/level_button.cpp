/*
 * Decides what a level's button shows and what a click on it does. CheckStatus takes the index
 * from the button's place in the grid and compares it with the "Stage" preference, setting the two
 * flags that onClickFunc later obeys. UnlockMe, called by LevelSelection after the video, writes
 * the preference that CheckStatus looks for and runs it again. CheckLevelText uses the same index,
 * so CheckStatus must have run before it.
 */
#include "game/menu/level_button.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/object_groups.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_manager.h"
#include "game/menu/level_selection.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

namespace {

constexpr int kUnlockedByVideo = 1;
constexpr int kEverythingUnlocked = 100;

// Built from the index counted from 0: LevelKey(4, "_completed") gives "lvl_4_completed", for the
// level shown as 5.
std::string LevelKey(int levelNumber, const char* suffix) {
    return "lvl_" + std::to_string(levelNumber) + suffix;
}

}  // namespace

void Level_Button::OnActivated() {
    CheckStatus();
}

void Level_Button::OnFirstFrame() {
    if (Button* button = object().GetComponent<Button>())
        button->onClick.AddListener([self = Ref<Level_Button>(this)] {
            if (self) self->onClickFunc();
        });
}

void Level_Button::CheckStatus() {
    levelNumber = transform().GetSiblingIndex();
    // Lock and tick go off first, since the button may come from another state and some branches
    // below touch neither.
    SetActive(lockImg, false);
    SetActive(tickImg, false);
    isComingSoon = !LevelSelection::Instance()->HasLevel(levelNumber);
    SetActive(comingSoonImg, isComingSoon);
    // With stage 5, index 3 gets a tick, 5 is open without one and 7 is locked, unless a
    // preference opens it.
    const int stage = Prefs::GetInt("Stage", 0);
    if (isComingSoon) {
        isLock = false;
    } else if (levelNumber < stage) {
        isLock = false;
        SetActive(tickImg, true);
    } else if (levelNumber > stage) {
        isLock = true;
        SetActive(lockImg, true);
        if (Prefs::GetInt(object().name(), 0) == kUnlockedByVideo ||
            Prefs::GetInt("ADFree24", 0) == kEverythingUnlocked) {
            isLock = false;
            SetActive(lockImg, false);
            // A level opened ahead of the stage cannot take its tick from the stage, so its own
            // completion key decides.
            SetActive(tickImg, Prefs::GetInt(LevelKey(levelNumber, "_completed"), 0) == 1);
        }
    } else {
        isLock = false;
    }
    // A level beyond the picture list keeps the sprite it has.
    if (icon && levelNumber < static_cast<int>(allIcons.size()))
        icon->sprite = allIcons[static_cast<size_t>(levelNumber)];
}

void Level_Button::CheckLevelText() {
    if (!levelNumberText) return;
    const LocalizationManager& localization = *LocalizationManager::Instance();
    const std::string word = localization.GetLocalizedValue("level");
    const std::string number = std::to_string(levelNumber + 1);
    // Arabic puts the number before the word, and only the word is shaped: index 2 gives "3 " and
    // then the word.
    if (localization.GetCurrentLanguage() == kArabicLanguage)
        levelNumberText->text = number + " " + ShapeArabic(word);
    else
        levelNumberText->text = word + " " + number;
}

void Level_Button::onClickFunc() {
    // Comes before the lock test and the load: such a level has isLock false and would otherwise
    // be started.
    if (isComingSoon) {
        LevelSelection::Instance()->ShowComingSoon();
        return;
    }
    if (isLock) {
        LevelSelection::Instance()->OpenUnlockPanel(this);
        return;
    }
    Prefs::SetInt("Level", levelNumber);
    Engine::Current().LoadScene("GamePlay");
}

void Level_Button::UnlockMe() {
    Prefs::SetInt(object().name(), kUnlockedByVideo);
    // A reward the player watched a video for is kept at once.
    Prefs::Save();
    GA_Aanalytics::GA_CustomDesingEvent(LevelKey(levelNumber, "_unlock_reward"));
    CheckStatus();
    SoundManagerVellom& sound = *SoundManagerVellom::Instance();
    if (sound.bonusClaim) sound.PlayClip(sound.bonusClaim, true, 1);
}

void Level_Button::Describe(Describer<Level_Button>& d) {
    d.Field("levelNumber", &Level_Button::levelNumber)
        .Field("icon", &Level_Button::icon)
        .Field("lockImg", &Level_Button::lockImg)
        .Field("tickImg", &Level_Button::tickImg)
        .Field("comingSoonImg", &Level_Button::comingSoonImg)
        .Field("levelNumberText", &Level_Button::levelNumberText)
        .Field("allIcons", &Level_Button::allIcons)
        .Field("isLock", &Level_Button::isLock)
        .Field("isComingSoon", &Level_Button::isComingSoon)
        .Method("CheckStatus", &Level_Button::CheckStatus)
        .Method("CheckLevelText", &Level_Button::CheckLevelText)
        .Method("onClickFunc", &Level_Button::onClickFunc)
        .Method("UnlockMe", &Level_Button::UnlockMe);
}

}  // namespace ts
