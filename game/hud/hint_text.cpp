/*
 * Renders one hint line either as a picture or as localized text, chosen by isPicsBased, and marks
 * it when completed. Each refresh rebuilds the line from its fields, so callers change state and
 * then call UpdateText. Completing the line that is the current prompt also updates the shared
 * HintsManager.
 */
#include "game/hud/hint_text.h"

#include "engine/core/describe.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/hints_manager.h"
#include "game/localization/arabic_shaper.h"
#include "game/localization/localization_manager.h"

namespace ts {

namespace {

const char* const kCompletedKey = "completed";

std::string CompletedTag(const std::string& completed) {
    return " <color=#4CAF50>(" + completed + ")</color>";
}

}  // namespace

void HintText::OnActivated() {
    UpdateText();
}

void HintText::UpdateText() {
    if (isPicsBased)
        ShowPicture();
    else
        ShowText();
}

// Empties the text but still sets its height, so the text area takes the picture's line height.
// Completion shows through a separate object here, not through a tag.
void HintText::ShowPicture() {
    if (myText) {
        myText->text.clear();
        if (auto* area = dynamic_cast<RectTransform*>(&myText->transform()))
            area->sizeDelta.y = kPictureLineHeight;
    }
    if (myImage) {
        myImage->sprite = myhintSprite;
        myImage->transform().SetLocalScale({kPictureScale, kPictureScale, kPictureScale});
        myImage->SetEnabled(true);
    }
    if (myCompeleteImage) myCompeleteImage->SetActive(isCompleted);
}

// Hides the picture parts before the text check, so a line without a text object still loses them.
void HintText::ShowText() {
    if (myImage) myImage->SetEnabled(false);
    if (myCompeleteImage) myCompeleteImage->SetActive(false);
    if (!myText) return;
    LocalizationManager& localization = *LocalizationManager::Instance();
    std::string line = localization.GetLocalizedValue(myKey);
    bool arabic = localization.GetCurrentLanguage() == "Arabic";
    // Shaped before the tag is joined on, so the colour markup never passes through the shaper;
    // the completed word is shaped separately below for the same reason.
    if (arabic) line = ShapeArabic(line);
    if (isCompleted) {
        std::string completed = localization.GetLocalizedValue(kCompletedKey);
        if (arabic)
            line = CompletedTag(ShapeArabic(completed)) + line;
        else
            line += CompletedTag(completed);
    }
    myText->text = line;
    myText->alignment = arabic ? TextAlignment::Right : TextAlignment::Left;
}

void HintText::ShowCompleted() {
    isCompleted = true;
    // Clearing the flag makes this block run once per prompt, so a repeated call cannot close a
    // prompt that another line has opened since.
    if (isCurrentPrompt) {
        isCurrentPrompt = false;
        HintsManager& hints = *HintsManager::Instance();
        hints.isPromptOpen = false;
        // The bulb comes back only while the answers are closed.
        if (!hints.isAnsweredOpen && hints.hintsBtnBulbObj) hints.hintsBtnBulbObj->SetActive(true);
    }
    // A line on screen shows its tag at once; hidden ones refresh when they are shown.
    if (object().activeInHierarchy()) UpdateText();
}

void HintText::Describe(Describer<HintText>& d) {
    d.Field("isPicsBased", &HintText::isPicsBased)
        .Field("myText", &HintText::myText)
        .Field("myImage", &HintText::myImage)
        .Field("myCompeleteImage", &HintText::myCompeleteImage)
        .Field("myKey", &HintText::myKey)
        .Field("myhintSprite", &HintText::myhintSprite)
        .Field("hintNumber", &HintText::hintNumber)
        .Method("UpdateText", &HintText::UpdateText)
        .Method("ShowCompleted", &HintText::ShowCompleted);
}

}  // namespace ts
