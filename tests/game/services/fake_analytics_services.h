/*
 * Test doubles for the app analytics, remote config, game analytics and consent services, giving
 * answers fixed by the test instead of doing real work. Their callbacks run inside the call that
 * takes them, before it returns, except for the consent form's, which is kept until the test calls
 * Answer. What the game asked for stays in public counters and lists that a test reads afterwards.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "game/services/app_analytics_service.h"
#include "game/services/consent_platform.h"
#include "game/services/local_game_analytics.h"
#include "game/services/remote_config_service.h"

namespace ts {

// Answers the dependency check as told and records what the game sends.
class FakeAppAnalytics : public AppAnalyticsService {
  public:
    explicit FakeAppAnalytics(DependencyStatus status) : status_(status) {}

    // The answer arrives before this call returns, so the game must have its own state ready
    // before it asks.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        ++dependencyChecks;
        done(status_);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetSignUpMethod(const std::string& method) override { signUpMethod = method; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>&) override {
        events.push_back(name);
    }
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override {
        consents.push_back(consent);
    }

    int dependencyChecks = 0;
    bool collectionEnabled = false;
    std::string signUpMethod;
    std::vector<std::string> events;
    std::vector<std::map<ConsentType, ConsentStatus>> consents;

  private:
    DependencyStatus status_;
};

// A fetch that ends as told, with the fetch status told.
class FakeRemoteConfig : public RemoteConfigService {
  public:
    FakeRemoteConfig(FetchTaskOutcome outcome, RemoteFetchInfo info)
        : outcome_(outcome), info_(info) {}

    void SetDefaults(const std::map<std::string, std::int64_t>&,
                     std::function<void()> done) override {
        done();
    }
    void Fetch(std::chrono::seconds, std::function<void(FetchTaskOutcome)> done) override {
        ++fetches;
        done(outcome_);
    }
    void Activate(std::function<void()> done) override { done(); }
    // A key left out of values reads as 0: with only adtimer set, leveltimer gives 0.
    std::int64_t GetInt64(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
    RemoteFetchInfo Info() const override { return info_; }

    std::map<std::string, std::int64_t> values;
    int fetches = 0;

  private:
    FetchTaskOutcome outcome_;
    RemoteFetchInfo info_;
};

// The shipped game-analytics service, down for progression and design events.
class FailingGameAnalytics : public LocalGameAnalytics {
  public:
    // Both overrides throw without calling the base class, so neither leaves a line in the event
    // log.
    void ProgressionEvent(ProgressionStatus, const std::string&) override { Fail(); }
    void DesignEvent(const std::string&) override { Fail(); }

  private:
    [[noreturn]] static void Fail() { throw std::runtime_error("service down"); }
};

// A consent platform whose form stays up until the test answers it with a purpose string.
class FakeConsentPlatform : public ConsentPlatform {
  public:
    class Form : public ConsentForm {
      public:
        explicit Form(FakeConsentPlatform& platform) : platform_(platform) {}
        // The callback is kept in the platform, not in the form, so Answer still works once the
        // game has let go of the form. A second Show before an answer replaces the first callback,
        // which then never runs.
        void Show(std::function<void(ConsentError)> onDismissed) override {
            ++platform_.shows;
            platform_.onDismissed_ = std::move(onDismissed);
        }

      private:
        // Not owned: the platform has to outlive each form it hands out.
        FakeConsentPlatform& platform_;
    };

    void RequestConsentInfoUpdate(const ConsentRequest& request,
                                  std::function<void(ConsentError)> done) override {
        requests.push_back(request);
        done(std::nullopt);
    }
    bool IsConsentFormAvailable() const override { return true; }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override {
        ++loads;
        done(std::make_shared<Form>(*this), std::nullopt);
    }
    ConsentRequirement ConsentStatus() const override { return status; }

    // The player answers the form that is up: the platform stores the purposes, then the
    // form reports its dismissal.
    bool Answer(const std::string& purposes) {
        // With no form up nothing is stored, so a false result leaves the prefs untouched.
        if (!onDismissed_) return false;
        // Stored before the dismissal runs, so that the callback can already read the new
        // purposes.
        Prefs::SetString(kPurposeConsentsKey, purposes);
        auto dismissed = std::move(onDismissed_);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
        // Doing so before the call lets the callback show another form without losing that form's
        // callback.
        onDismissed_ = nullptr;
        dismissed(std::nullopt);
        return true;
    }

    ConsentRequirement status = ConsentRequirement::Required;
    std::vector<ConsentRequest> requests;
    int loads = 0;
    int shows = 0;

  private:
    std::function<void(ConsentError)> onDismissed_;
};

}  // namespace ts
