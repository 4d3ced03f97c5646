/*
 * Spends and refills the hint wallet and decides which of the level's lines are visible. A request
 * goes through GetSingleHint or GetAnswers, which settle the price (a hint, a rewarded video or
 * nothing); the underscored methods then show the result, and the video rewards call them
 * directly. isPromptOpen and isAnsweredOpen record what has been paid for, so showing it again is
 * free. The lines come from currentLevelHints, which Level_Hints sets on its first frame; until
 * then the line list is empty.
 */
#include "game/hud/hints_manager.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_manager_vellom.h"
#include "game/core/hint_wallet.h"
#include "game/core/level_events.h"
#include "game/core/object_groups.h"
#include "game/hud/hint_text.h"
#include "game/hud/level_hints.h"
#include "game/hud/rewarded_video.h"
#include "game/hud/ui_manager.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

void HintsManager::OnFirstFrame() {
    ChangeHintsTexts();
}

void HintsManager::AddHints(int addedHintsNumber) {
    AddToHintWallet(addedHintsNumber);
    ChangeHintsTexts();
}

void HintsManager::SubttractHints(int subtractedHintsNumber) {
    AddToHintWallet(-subtractedHintsNumber);
    ChangeHintsTexts();
}

// Called after each wallet change here, since the labels hold a copy of the count: a wallet of 3
// reads "x3" on every label.
void HintsManager::ChangeHintsTexts() {
    std::string count = "x" + std::to_string(HintWallet());
    for (const Ref<Text>& label : allHintsText)
        if (label) label->text = count;
}

void HintsManager::HideHintButtons() {
    SetActive(hintsBtnBulbObj, false);
    SetActive(hintsBtnVideoObj, false);
}

void HintsManager::HintBtnStatus() {
    HideHintButtons();
    // With a prompt or the answers already paid for, both buttons stay hidden.
    if (isPromptOpen || isAnsweredOpen) return;
    if (HintWallet() <= 0)
        SetActive(hintsBtnVideoObj, true);
    else
        SetActive(hintsBtnBulbObj, true);
}

// Empty references are dropped, so callers may use each pointer unchecked. With no level hints
// set, the result is empty.
std::vector<HintText*> HintsManager::Lines() const {
    std::vector<HintText*> lines;
    if (!currentLevelHints) return lines;
    for (const Ref<HintText>& line : currentLevelHints->myAllHints)
        if (line) lines.push_back(line.get());
    return lines;
}

HintText* HintsManager::NextPrompt() const {
    if (currentPrompt && !currentPrompt->isCompleted) return currentPrompt.get();
    for (HintText* line : Lines())
        if (!line->isCompleted) return line;
    return nullptr;
}

void HintsManager::GetSingleHint() {
    if (!isAnsweredOpen && !isPromptOpen) {
        if (!NextPrompt()) {
            // Every step is solved: there is nothing to buy, so the list is shown for free.
            _GetSingleHint();
            return;
        }
        // Nothing is shown on this path yet; the video's reward calls _Get3xHint, which shows the
        // line itself.
        if (HintWallet() <= 0) {
            ShowRewardedVideo(*this, &HintsManager::_Get3xHint);
            return;
        }
        SubttractHints(1);
    }
    _GetSingleHint();
}

void HintsManager::_Get3xHint() {
    // A video is worth three hints: two go into the wallet and the third is used at once by the
    // call below. From an empty wallet the labels end at "x2".
    AddHints(2);
    _GetSingleHint();
}

void HintsManager::_GetSingleHint() {
    HintText* prompt = NextPrompt();
    // No unsolved line is left, so the whole list is shown, without a usage event and without
    // marking a prompt as open.
    if (!prompt) {
        for (HintText* line : Lines()) line->object().SetActive(true);
        OpenAnswersPanel();
        return;
    }
    prompt->isCurrentPrompt = true;
    // Remembered so that NextPrompt returns this same line until it is completed.
    currentPrompt = prompt;
    isPromptOpen = true;
    HideHintButtons();
    ReportAndPlay("_hint_used");
    // All lines go off before the prompt goes on, which leaves exactly one visible, whatever was
    // shown before.
    for (HintText* line : Lines()) line->object().SetActive(false);
    prompt->object().SetActive(true);
    OpenAnswersPanel();
}

void HintsManager::GetAnswers() {
    // The video is asked for only the first time; afterwards the flag set in _GetAnswers opens the
    // list directly.
    if (isAnsweredOpen)
        _GetAnswers();
    else
        ShowRewardedVideo(*this, &HintsManager::_GetAnswers);
}

void HintsManager::_GetAnswers() {
    isAnsweredOpen = true;
    SetActive(answersBtnVideoObj, false);
    HideHintButtons();
    // Nothing of the level may cover the list while it is open.
    allMaskes.clear();
    for (SpriteMask* mask : Engine::Current().FindObjectsOfType<SpriteMask>()) {
        // Each mask is recorded as it is switched off, because OnMask switches on only what this
        // list holds.
        allMaskes.emplace_back(mask);
        mask->SetEnabled(false);
    }
    ReportAndPlay("_answers_used");
    for (HintText* line : Lines()) line->object().SetActive(true);
    OpenAnswersPanel();
}

void HintsManager::OnMask() {
    for (const Ref<SpriteMask>& mask : allMaskes)
        if (mask) mask->SetEnabled(true);
}

void HintsManager::OpenAnswersPanel() {
    UIManager& ui = *UIManager::Instance();
    // Puts the list back at its origin, so it does not open where it was last scrolled to. A
    // content object without a RectTransform is left where it is.
    if (auto* list = dynamic_cast<RectTransform*>(ui.hintsContents.get()))
        list->anchoredPosition = {0, 0};
    SetActive(ui.answersScreen, true);
    SetActive(ui.hintScreen, false);
}

void HintsManager::ReportAndPlay(const char* eventSuffix) {
    GA_Aanalytics::GA_CustomDesingEvent(CurrentLevelEvent(eventSuffix));
    SoundManagerVellom& sound = *SoundManagerVellom::Instance();
    sound.PlayClip(sound.hint, true, 1);
}

void HintsManager::Describe(Describer<HintsManager>& d) {
    d.Field("allHintsText", &HintsManager::allHintsText)
        .Field("answersBtnVideoObj", &HintsManager::answersBtnVideoObj)
        .Field("hintsBtnBulbObj", &HintsManager::hintsBtnBulbObj)
        .Field("hintsBtnVideoObj", &HintsManager::hintsBtnVideoObj)
        .Method("AddHints", &HintsManager::AddHints)
        .Method("SubttractHints", &HintsManager::SubttractHints)
        .Method("ChangeHintsTexts", &HintsManager::ChangeHintsTexts)
        .Method("HintBtnStatus", &HintsManager::HintBtnStatus)
        .Method("GetSingleHint", &HintsManager::GetSingleHint)
        .Method("_Get3xHint", &HintsManager::_Get3xHint)
        .Method("_GetSingleHint", &HintsManager::_GetSingleHint)
        .Method("GetAnswers", &HintsManager::GetAnswers)
        .Method("_GetAnswers", &HintsManager::_GetAnswers)
        .Method("OnMask", &HintsManager::OnMask);
}

}  // namespace ts
