/*
 * Runs one rating panel from tap to closing. Rate and NotNow both end in Close, while OnDestroyed
 * covers removal from outside; closed_ lets only the first of them report to onClosed_.
 */
#include "game/services/review_prompt.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "game/services/ga_aanalytics.h"
#include "game/services/local_review_platform.h"

namespace ts {

void ReviewPrompt::Rate(int stars) {
    if (closed_) return;
    if (stars < 1 || stars > kMaxStars) {
        Log::Warning(object().Path() + ": a rating of " + std::to_string(stars) +
                     " stars is not one of 1 to 5");
        return;
    }
    // Stored before Close, so the rating is already in the prefs when onClosed_ runs.
    Prefs::SetInt(LocalReviewPlatform::kRatingKey, stars);
    Prefs::Save();
    GA_Aanalytics::GA_CustomDesingEvent("review_stars_" + std::to_string(stars));
    Close();
}

void ReviewPrompt::NotNow() {
    Close();
}

void ReviewPrompt::SetOnClosed(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
}

void ReviewPrompt::OnDestroyed() {
    // Taken away by a scene change: the flow is over, with nothing rated.
    if (closed_) return;
    closed_ = true;
    if (onClosed_) onClosed_();
}

void ReviewPrompt::Close() {
    if (closed_) return;
    // Set before the callback and Destroy, so neither a further tap nor OnDestroyed reports the
    // closing again.
    closed_ = true;
    if (onClosed_) onClosed_();
    Engine::Current().Destroy(object());
}

void ReviewPrompt::Describe(Describer<ReviewPrompt>& d) {
    d.Method("Rate", &ReviewPrompt::Rate).Method("NotNow", &ReviewPrompt::NotNow);
}

}  // namespace ts
