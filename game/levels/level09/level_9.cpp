/*
 * Plays the story beats of a level and a timed thought bubble. Each placed special item asks for
 * its beat by enum value; PartsOf gathers the objects and sounds that belong to it, and BeatScene
 * plays them through one shared timeline. Only the end of the milk beat sets isMilkStep, and each
 * beat closes with a test for the win. The bubble runs on its own from the first frame and watches
 * a single scene object.
 */
#include "game/levels/level09/level_9.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"

namespace ts {

void Level_9::OnFirstFrame() {
    BeginLevel();
    StartSequence(ThoughtBubbleHelp());
}

// The bubble shows only to a player who has not produced the first rich part by then, and
// goes the moment that part is there.
Sequence Level_9::ThoughtBubbleHelp() {
    // The player has 5 s to bring out the first rich part; if it is there by then, the bubble is
    // not shown at all.
    co_await Wait(kBubbleDelay);
    if (FirstRichPartShown()) co_return;
    SetActive(thoughtBubble, true);
    // Looks every 0.1 s, so the bubble can outlast the part's appearance by about that long.
    co_await WaitUntil([this] { return FirstRichPartShown(); }, kBubblePollSeconds);
    SetActive(thoughtBubble, false);
}

// A missing part counts as not shown.
bool Level_9::FirstRichPartShown() const {
    return firstMyRichPart && firstMyRichPart->activeSelf();
}

void Level_9::OpenSpecialPanels() {
    for (const Ref<Collider2D>& panel : allSpecialPanels)
        if (panel) panel->SetEnabled(true);
}

// The sequence belongs to the level, so switching off the item that asked for the beat does not
// cut it short.
void Level_9::StartBeat(Level_9_Beat beat) {
    StartSequence(BeatScene(beat));
}

void Level_9::OnMilkPlaced() {
    StartBeat(Level_9_Beat::Milk);
}

void Level_9::OnMedicinePlaced() {
    StartBeat(Level_9_Beat::Medicine);
}

void Level_9::OnPhonePlaced() {
    StartBeat(Level_9_Beat::Phone);
}

// The lists are returned as references to the level's own members, not copies, so the result must
// not outlive the level. The sounds are held by value.
Level_9::BeatParts Level_9::PartsOf(Level_9_Beat beat) const {
    switch (beat) {
        case Level_9_Beat::Milk:
            return {.startOn = milkPlacedStartOn,
                    .startOff = milkPlacedStartOff,
                    .compOn = milkPlacedCompOn,
                    .compOff = milkPlacedCompOff,
                    .startClip = stopCrying,
                    .startVolume = kStopCryingVolume};
        case Level_9_Beat::Medicine:
            return {.startOn = medPlacedStartOn,
                    .startOff = medPlacedStartOff,
                    .compOn = medPlacedCompOn,
                    .compOff = medPlacedCompOff,
                    .startClip = loveMoment};
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case Level_9_Beat::Phone:
            break;
    }
    // The volume is not named here or for the medicine, so both start sounds play at the default
    // of 1, against 0.2 for the milk.
    return {.startOn = phonePlacedStartOn,
            .startOff = phonePlacedStartOff,
            .compOn = phonePlacedCompOn,
            .compOff = phonePlacedCompOff,
            .startClip = ringing,
            .compClip = windowOpen};
}

// Each beat begins and ends a frame apart from what started it and what it finishes: the
// milk's order rule holds only once its beat is wholly over.
Sequence Level_9::BeatScene(Level_9_Beat beat) {
    // Lives across the waits below. As its lists are references, a change made to them during the
    // beat would take effect at the completion.
    const BeatParts parts = PartsOf(beat);
    co_await NextFrame();
    // On before off, here and at the completion: an object in both lists ends up off.
    SetAllActive(parts.startOn, true);
    SetAllActive(parts.startOff, false);
    PlayLevelSound(parts.startClip, parts.startVolume);
    co_await Wait(kBeatSeconds);
    // Null for the milk and the medicine; only the phone sets a completion sound.
    PlayLevelSound(parts.compClip);
    SetAllActive(parts.compOn, true);
    SetAllActive(parts.compOff, false);
    co_await NextFrame();
    // Set a frame after the completion objects have switched, and before the win test. Setting it
    // earlier would let the medicine and the phone be taken while the milk beat still runs.
    if (beat == Level_9_Beat::Milk) isMilkStep = true;
    CheckWinCondition();
}

void Level_9::RatSoundClip() {
    PlayLevelSound(Rat);
}

// The three waits hold the win screen back for 2.5 s in all.
Sequence Level_9::onWin() {
    co_await Wait(kWinFirstWait);
    co_await Wait(kWinSecondWait);
    co_await Wait(kWinThirdWait);
    ShowWin(1);
}

// The wait passed in is ignored; the level fails without delay.
void Level_9::OnFail(float) {
    FailAtOnce();
}

// The strings are the names by which fields and methods are bound, so a member renamed in the
// class should keep its string unless the data that uses it changes too.
void Level_9::Describe(Describer<Level_9>& d) {
    LevelScript::Describe(d);
    d.Field("doorLayer", &Level_9::doorLayer)
        .Field("allSpecialPanels", &Level_9::allSpecialPanels)
        .Field("phonePlacedStartOn", &Level_9::phonePlacedStartOn)
        .Field("phonePlacedStartOff", &Level_9::phonePlacedStartOff)
        .Field("phonePlacedCompOn", &Level_9::phonePlacedCompOn)
        .Field("phonePlacedCompOff", &Level_9::phonePlacedCompOff)
        .Field("milkPlacedStartOn", &Level_9::milkPlacedStartOn)
        .Field("milkPlacedStartOff", &Level_9::milkPlacedStartOff)
        .Field("milkPlacedCompOn", &Level_9::milkPlacedCompOn)
        .Field("milkPlacedCompOff", &Level_9::milkPlacedCompOff)
        .Field("medPlacedStartOn", &Level_9::medPlacedStartOn)
        .Field("medPlacedStartOff", &Level_9::medPlacedStartOff)
        .Field("medPlacedCompOn", &Level_9::medPlacedCompOn)
        .Field("medPlacedCompOff", &Level_9::medPlacedCompOff)
        .Field("thoughtBubble", &Level_9::thoughtBubble)
        .Field("firstMyRichPart", &Level_9::firstMyRichPart)
        .Field("Rat", &Level_9::Rat)
        .Field("loveMoment", &Level_9::loveMoment)
        .Field("ringing", &Level_9::ringing)
        .Field("stopCrying", &Level_9::stopCrying)
        .Field("windowOpen", &Level_9::windowOpen)
        .Method("RatSoundClip", &Level_9::RatSoundClip)
        .Method("OnMilkPlaced", &Level_9::OnMilkPlaced)
        .Method("OnMedicinePlaced", &Level_9::OnMedicinePlaced)
        .Method("OnPhonePlaced", &Level_9::OnPhonePlaced);
}

}  // namespace ts
