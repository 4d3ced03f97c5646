/*
 * Polls the preference store each frame and, when a save failure is reported, shows the card for
 * showSeconds and then hides it.
 */
#include "game/hud/save_notice.h"

#include "engine/core/describe.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/prefs.h"

namespace ts {

void SaveNotice::OnUpdate() {
    if (Prefs::Store().TakeSaveFailure()) StartSequence(Show());
}

Sequence SaveNotice::Show() {
    if (card) card->SetActive(true);
    co_await Wait(showSeconds);
    // Tested again because the reference may have become empty during the wait.
    if (card) card->SetActive(false);
}

void SaveNotice::Describe(Describer<SaveNotice>& d) {
    d.Field("card", &SaveNotice::card).Field("showSeconds", &SaveNotice::showSeconds);
}

}  // namespace ts
