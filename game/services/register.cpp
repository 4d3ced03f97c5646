/*
 * Enters the service scripts in the shared TypeRegistry, each under a string name. The names are
 * written out by hand, so renaming a class leaves its registered name as it was, and whatever
 * looks the type up must use that string.
 */
#include "game/services/register.h"

#include "engine/core/describe.h"
#include "game/services/analytics.h"
#include "game/services/consent_panel.h"
#include "game/services/firebase_manager.h"
#include "game/services/in_app_review_manager.h"
#include "game/services/internet_connectivity_check.h"
#include "game/services/review_prompt.h"
#include "game/services/ump_manager.h"

namespace ts {

void RegisterServicesGameTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<Analytics>("Analytics");
    types.Register<FirebaseManager>("FirebaseManager");
    types.Register<UmpManager>("UmpManager");
    types.Register<ConsentPanel>("ConsentPanel");
    types.Register<InternetConnectivityCheck>("InternetConnectivityCheck");
    types.Register<InAppReviewManager>("InAppReviewManager");
    types.Register<ReviewPrompt>("ReviewPrompt");
}

}  // namespace ts
