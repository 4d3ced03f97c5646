/*
 * Decides whether a dragged item may land on a spot and carries out the landing. Accepts and
 * OnDropAccepted both go through BeatOn, so the beat that let a special item in is also the beat
 * that PlaceSpecial starts. Ordinary drops skip BeatOn and raise the level's step count, which in
 * the end opens the special spots.
 */
#include "game/levels/level09/level_9_object.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "game/core/hint_step.h"
#include "game/core/level_sound.h"
#include "game/levels/level09/level_9_panel.h"

namespace ts {

namespace {

const char* BeatName(Level_9_Beat beat) {
    switch (beat) {
        case Level_9_Beat::Milk:
            return "Milk";
        case Level_9_Beat::Medicine:
            return "Medicine";
        case Level_9_Beat::Phone:
            break;
    }
    // Phone leaves the switch by break, so every path returns a name, even for a value outside the
    // enum.
    return "Phone";
}

}  // namespace

bool Level_9_Object::Accepts(const RaycastHit2D& hit) const {
    const Level_9_Panel* spot = PanelOn<Level_9_Panel>(hit);
    if (!spot) return false;
    return IsOrdinary() || BeatOn(*spot).has_value();
}

std::optional<Level_9_Beat> Level_9_Object::BeatOn(const Level_9_Panel& spot) const {
    if (!level->SpecialPanelsOpen()) return std::nullopt;
    // Item and spot must carry the same flag: milk dropped on the phone spot matches no line and
    // gets no beat.
    if (spot.isMilk && isMilk) return Level_9_Beat::Milk;
    if (spot.isMedicine && isMedicine && level->isMilkStep) return Level_9_Beat::Medicine;
    if (spot.isPhone && isPhone && level->isMilkStep) return Level_9_Beat::Phone;
    return std::nullopt;
}

void Level_9_Object::OnDropAccepted(const RaycastHit2D& hit) {
    // Both dereferences in this method rely on Accepts having passed for this hit: it found a
    // panel and, for a special item, a beat.
    Level_9_Panel& spot = *PanelOn<Level_9_Panel>(hit);
    if (IsOrdinary())
        PlaceOrdinary(spot);
    else
        PlaceSpecial(*BeatOn(spot), hit);
}

void Level_9_Object::PlaceOrdinary(Level_9_Panel& spot) {
    isPlaced = true;
    level->CountStep();
    level->ShowProgress();
    spot.MakeRich(0);
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(level->DragEndSuccess);
    Invoke("Off", kOffDelay);
    // This test has to follow CountStep, so that the tenth drop sees a count that includes itself.
    // Testing for equality keeps a higher count from opening the spots again.
    if (level->totalSteps == Level_9::kOrdinaryDrops) level->OpenSpecialPanels();
}

void Level_9_Object::PlaceSpecial(Level_9_Beat beat, const RaycastHit2D& hit) {
    // The order rules took the drop only with both flags set, so both lines read "True".
    const std::string name = BeatName(beat);
    Log::Info("Object " + name + " : True");
    Log::Info("Panel " + name + " : True");
    isPlaced = true;
    level->CountStep();
    level->ShowProgress();
    // With its collider off the spot can't be hit by another drop, so its beat isn't started
    // twice.
    hit.collider->SetEnabled(false);
    level->StartBeat(beat);
    PlayLevelSound(level->DragEndSuccess);
    ReportHintStep(myHintNumberValue);
    Invoke("Off", kOffDelay);
}

void Level_9_Object::Describe(Describer<Level_9_Object>& d) {
    DraggableItem::Describe(d);
    d.Field("is_allowed_to_return", &Level_9_Object::is_allowed_to_return)
        .Field("isTrash", &Level_9_Object::isTrash)
        .Field("trashNum", &Level_9_Object::trashNum)
        .Field("isPhone", &Level_9_Object::isPhone)
        .Field("isMilk", &Level_9_Object::isMilk)
        .Field("isMedicine", &Level_9_Object::isMedicine);
}

}  // namespace ts
