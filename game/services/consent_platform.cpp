/*
 * Writes consent prefs in the form ConsentPanel stores after AcceptAll.
 */
#include "game/services/consent_platform.h"

#include "engine/prefs/prefs.h"

namespace ts {

void AnswerConsentOnAnEarlierLaunch() {
    Prefs::SetString(kPurposeConsentsKey, "11111111111");
    Prefs::SetInt(kGdprAppliesKey, 1);
}

}  // namespace ts
