/*
 * Holds the one installed ReviewPlatform and supplies the local one. A caller goes from
 * CreateClient to RequestReviewFlow for a ticket, then to LaunchReviewFlow, which hands its
 * completion to the ReviewPrompt panel to keep until the panel closes.
 */
#include "game/services/local_review_platform.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "game/services/review_prompt.h"

namespace ts {

namespace {

std::unique_ptr<ReviewPlatform>& Current() {
    static std::unique_ptr<ReviewPlatform> installed = std::make_unique<LocalReviewPlatform>();
    return installed;
}

class LocalReviewClient : public ReviewClient {
  public:
    void RequestReviewFlow(
        std::function<void(std::shared_ptr<const ReviewInfo>, ReviewError)> done) override {
        auto ticket = std::make_shared<ReviewInfo>();
        ticket->id = ++issued_;
        done(std::move(ticket), std::nullopt);
    }

    void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override {
        // A stored rating ends the flow at once: done runs before this method returns, and no
        // panel is made.
        if (Prefs::HasKey(LocalReviewPlatform::kRatingKey)) {
            done();
            return;
        }
        TemplatePtr prompt = Resources::LoadTemplate(ReviewPrompt::kTemplate);
        SceneObject& shown = Instantiate(*prompt);
        ReviewPrompt* panel = shown.GetComponent<ReviewPrompt>();
        if (!panel) {
            // Without the script nothing could close the panel, so it is removed before the error
            // is thrown.
            Engine::Current().Destroy(shown);
            throw std::runtime_error(prompt->file + ": the root has no ReviewPrompt");
        }
        panel->SetOnClosed(std::move(done));
    }

  private:
    std::uint64_t issued_ = 0;
};

}  // namespace

ReviewPlatform& ReviewPlatform::Installed() {
    return *Current();
}

void ReviewPlatform::Install(std::unique_ptr<ReviewPlatform> platform) {
    // Destroys the platform held before, so a reference kept from Installed() must not be used
    // afterwards.
    Current() = std::move(platform);
}

void ReviewPlatform::UseLocal() {
    Current() = std::make_unique<LocalReviewPlatform>();
}

std::unique_ptr<ReviewClient> LocalReviewPlatform::CreateClient() {
    return std::make_unique<LocalReviewClient>();
}

}  // namespace ts
