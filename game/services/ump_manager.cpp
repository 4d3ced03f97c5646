/*
 * Carries the consent flow through a chain of steps: request an info update, load the form, show
 * it if consent is required, then read the answer from the prefs and pass it on. Completions come
 * back through ContinueOnMainThread, so they run on the main thread and are skipped once the
 * manager is gone. A consent service call that throws is swallowed by CallService, and the chain
 * stops there.
 */
#include "game/services/ump_manager.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "game/services/analytics_services.h"
#include "game/services/consent_gate.h"
#include "game/services/firebase_manager.h"
#include "game/services/main_thread.h"
#include "game/services/service_call.h"

namespace ts {

namespace {

// Purposes are numbered from 1 and slots from 0, so purpose 10 is read from slot 9. Numbers must
// lie within 1 to kPurposeSlots, as nothing checks them here.
bool AllConsented(const std::array<char, UmpManager::kPurposeSlots>& purposes,
                  std::initializer_list<int> numbers) {
    return std::all_of(numbers.begin(), numbers.end(),
                       [&](int number) { return purposes[number - 1] == '1'; });
}

}  // namespace

Ref<UmpManager> UmpManager::showingForm_;

bool UmpManager::IsFormShowing() {
    return static_cast<bool>(showingForm_);
}

void UmpManager::Restart() {
    Prefs::DeleteAll();
    Engine::Current().ReloadScene();
}

void UmpManager::OnFirstFrame() {
    MainThread::Attach(Engine::Current());
    ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = DebugGeography::EuropeanEconomicArea;
    request.testDeviceHashedIds.push_back("");
    if (isTestMode) request.testDeviceHashedIds.push_back(testDeviceHashedId);
    CallService([&] {
        AnalyticsServices::Consent().RequestConsentInfoUpdate(
            request, ContinueOnMainThread(*this, [](UmpManager& m, ConsentError error) {
                m.OnConsentInfoUpdated(std::move(error));
            }));
    });
}

void UmpManager::OnConsentInfoUpdated(ConsentError error) {
    if (error) return;
    CallService([&] {
        if (AnalyticsServices::Consent().IsConsentFormAvailable()) LoadConsentForm();
    });
}

void UmpManager::LoadConsentForm() {
    CallService([&] {
        AnalyticsServices::Consent().LoadConsentForm(ContinueOnMainThread(
            *this, [](UmpManager& m, std::shared_ptr<ConsentForm> form, ConsentError error) {
                m.OnConsentFormLoaded(std::move(form), std::move(error));
            }));
    });
}

void UmpManager::OnConsentFormLoaded(std::shared_ptr<ConsentForm> form, ConsentError error) {
    if (error || !form) return;
    _consentForm = std::move(form);
    CallService([&] {
        ConsentRequirement requirement = AnalyticsServices::Consent().ConsentStatus();
        // No form will be shown in this case, so the gate is told here rather than by
        // ReadPurposeConsents.
        if (requirement == ConsentRequirement::NotRequired) ConsentGate::NotAsked();
        if (requirement != ConsentRequirement::Required) return;
        _consentForm->Show(
            ContinueOnMainThread(*this, [](UmpManager& m, ConsentError dismissError) {
                m.OnDismissForm(std::move(dismissError));
            }));
        // Set after Show, so a Show that throws leaves no form marked as up. The dismissal cannot
        // overtake this line, because its completion is only posted and waits for a later
        // RunPending.
        showingForm_ = this;
    });
}

void UmpManager::OnDismissForm(ConsentError error) {
    // Clears the mark only if it is this manager's own, so a form put up by another manager still
    // counts as showing.
    if (showingForm_.Identity() == this) showingForm_ = nullptr;
    if (error) return;
    Log::Info("OnDismissForm");
    ReadPurposeConsents();
    // Goes through the status check again, so the newly loaded form is shown only if consent is
    // still required.
    LoadConsentForm();
}

void UmpManager::ReadPurposeConsents() {
    std::string purposes = Prefs::GetString(kPurposeConsentsKey, "");
    // With no stored answer, neither FirebaseManager nor the gate is told anything.
    if (purposes.empty()) return;
    if (purposes.size() != 10 && purposes.size() != kPurposeSlots)
        Log::Warning(std::string(kPurposeConsentsKey) + ": expected 10 or 11 characters, got " +
                     std::to_string(purposes.size()));
    // Slots beyond the stored string count as refused: 10 characters leave the eleventh slot at
    // '0'. A longer string is cut to 11.
    purposeConsentsDefault.fill('0');
    size_t count = std::min(purposes.size(), purposeConsentsDefault.size());
    for (size_t i = 0; i < count; ++i) {
        purposeConsentsDefault[i] = purposes[i];
        Log::Info(std::string(1, purposes[i]));
    }
    // The stricter set goes first because it contains the other one. "1111001011" passes it and
    // gives '1'; "1100001011", with 3 and 4 refused, fails it but passes the second and gives '0'.
    if (AllConsented(purposeConsentsDefault, {1, 2, 3, 4, 7, 9, 10}))
        ispersonlizd = '1';
    else if (AllConsented(purposeConsentsDefault, {1, 2, 7, 9, 10}))
        ispersonlizd = '0';
    if (FirebaseManager* firebase = FirebaseManager::Instance.get())
        firebase->SendFirebaseConsentDetail(ispersonlizd);
    // After the consent itself, so that the services hear the answer before what was held.
    ConsentGate::Answered(ispersonlizd == '1');
}

void UmpManager::Describe(Describer<UmpManager>& d) {
    d.Field("isTestMode", &UmpManager::isTestMode)
        .Field("testDeviceHashedId", &UmpManager::testDeviceHashedId)
        .Method("Restart", &UmpManager::Restart);
}

}  // namespace ts
