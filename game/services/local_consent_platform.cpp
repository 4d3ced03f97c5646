/*
 * Answers the consent platform's calls locally, with a form built from an in-game template. The
 * update request and the form load both report success before they return. Showing the form
 * creates the panel and hands it the dismissal callback, and ConsentStatus looks in the prefs for
 * a stored answer.
 */
#include "game/services/local_consent_platform.h"

#include <stdexcept>

#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "game/services/consent_panel.h"

namespace ts {

namespace {

class LocalConsentForm : public ConsentForm {
  public:
    void Show(std::function<void(ConsentError)> onDismissed) override {
        TemplatePtr form = Resources::LoadTemplate(ConsentPanel::kTemplate);
        SceneObject& shown = Instantiate(*form);
        ConsentPanel* panel = shown.GetComponent<ConsentPanel>();
        // Without a panel nothing could take the callback or the answer, so the new object is
        // destroyed before the throw. onDismissed is not called in this case.
        if (!panel) {
            Engine::Current().Destroy(shown);
            throw std::runtime_error(form->file + ": the root has no ConsentPanel");
        }
        panel->SetOnDismissed(std::move(onDismissed));
        // Like a platform's own form, it stays over whatever scene the game goes on to until
        // the player answers it.
        Engine::Current().KeepAcrossLoads(shown);
    }
};

}  // namespace

void LocalConsentPlatform::RequestConsentInfoUpdate(const ConsentRequest&,
                                                    std::function<void(ConsentError)> done) {
    done(std::nullopt);
}

void LocalConsentPlatform::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) {
    done(std::make_shared<LocalConsentForm>(), std::nullopt);
}

ConsentRequirement LocalConsentPlatform::ConsentStatus() const {
    // Only the key's presence counts, not its value, so a stored refusal is as final as a stored
    // consent.
    return Prefs::HasKey(kPurposeConsentsKey) ? ConsentRequirement::Obtained
                                              : ConsentRequirement::Required;
}

}  // namespace ts
