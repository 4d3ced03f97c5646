/*
 * Implements the app-analytics interface by writing to the local event log. Apart from the
 * dependency check, each call builds one JSON object tagged with the same service name and hands
 * it to EventLog::Append. Nothing is caught here, so an error from Append reaches the caller.
 */
#include "game/services/local_app_analytics.h"

#include "game/services/event_log.h"

namespace ts {

namespace {

constexpr const char* kService = "app_analytics";

const char* ConsentTypeName(ConsentType type) {
    switch (type) {
        case ConsentType::AnalyticsStorage:
            return "analytics_storage";
        case ConsentType::AdStorage:
            return "ad_storage";
        case ConsentType::AdUserData:
            return "ad_user_data";
        case ConsentType::AdPersonalization:
            return "ad_personalization";
    }
    // Reached only by a value outside the four enumerators, since each of them returns above.
    return "analytics_storage";
}

}  // namespace

void LocalAppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The answer is given before this call returns, so callers must be ready for it by then.
    done(DependencyStatus::Available);
}

void LocalAppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    // The JSON library turns a list of pairs that each begin with a string into an object, and the
    // ordered type keeps the keys in this order.
    EventLog::Append({{"service", kService}, {"type", "collection"}, {"enabled", enabled}});
}

void LocalAppAnalytics::SetSignUpMethod(const std::string& method) {
    EventLog::Append({{"service", kService},
                      {"type", "user_property"},
                      {"property", "sign_up_method"},
                      {"value", method}});
}

void LocalAppAnalytics::LogEvent(const std::string& name,
                                 const std::vector<EventParameter>& parameters) {
    // Started as an object so that an event without parameters is written with {} rather than
    // null.
    EventLine values = EventLine::object();
    // Each value keeps the JSON type of the alternative it holds. If a name occurs twice, the
    // later value replaces the earlier one.
    for (const EventParameter& p : parameters)
        std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
    EventLog::Append(
        {{"service", kService}, {"type", "event"}, {"name", name}, {"parameters", values}});
}

void LocalAppAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    EventLine values = EventLine::object();
    // The keys follow the map's order, that of the ConsentType values, not the order of insertion.
    for (const auto& [type, status] : consent)
        values[ConsentTypeName(type)] = status == ConsentStatus::Granted ? "granted" : "denied";
    EventLog::Append({{"service", kService}, {"type", "consent"}, {"consent", values}});
}

}  // namespace ts
