/*
 * Keeps a flag in the prefs together with the moment it was stored, and turns it back to 0 once
 * its lifetime has run out. SaveTimedFlag writes the pair, and ReadTimedFlag parses the stamp,
 * compares it with the current time and either returns the flag, restarts its day or resets it.
 * There is no timer: expiry takes effect when the flag is read, so a plain Prefs read can still
 * see an expired value.
 */
#include "game/menu/reward_clock.h"

#include <cstdio>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace ts {
namespace RewardClock {

namespace {

constexpr std::string_view kStampSuffix = "_Time";
// "YYYY-MM-DDTHH:MM:SSZ"
constexpr std::string_view kStampPattern = "dddd-dd-ddTdd:dd:ddZ";

// Reads decimal digits from left to right, so "05" gives 0 * 10 + 5 = 5. It checks neither bounds
// nor characters, so the caller must run MatchesPattern first.
int Digits(std::string_view text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// A 'd' in the pattern stands for one digit and any other character for itself. The length test
// comes first so that both strings can be indexed together.
bool MatchesPattern(std::string_view text) {
    if (text.size() != kStampPattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (kStampPattern[i] == 'd' ? !digit : text[i] != kStampPattern[i]) return false;
    }
    return true;
}

std::string StampKey(const std::string& key) {
    return key + std::string(kStampSuffix);
}

std::string StoreName() {
    const std::filesystem::path& file = Prefs::Store().file();
    return file.empty() ? std::string("prefs") : file.string();
}

// Saves the whole store, so a flag changed just before this call is written along with its stamp.
void Restamp(const std::string& key, WallClock::time_point now) {
    Prefs::SetString(StampKey(key), FormatStamp(now));
    Prefs::Save();
}

}  // namespace

std::string FormatStamp(WallClock::time_point moment) {
    using namespace std::chrono;
    // Floor rounds towards the past, even before 1970, which keeps the time of day from going
    // negative: one second before the epoch becomes 23:59:59 of the previous day.
    const sys_seconds seconds = floor<std::chrono::seconds>(moment);
    const sys_days day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss<std::chrono::seconds> time(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::chrono::sys_seconds> ParseStamp(std::string_view text) {
    using namespace std::chrono;
    if (!MatchesPattern(text)) return std::nullopt;
    const year_month_day date{year(Digits(text, 0, 4)), month(Digits(text, 5, 2)),
                              day(Digits(text, 8, 2))};
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    // The pattern lets through digits that form no real moment, such as February 30 or 24:00:00,
    // so the ranges are tested here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

void SaveTimedFlag(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Restamp(key, Application::Now());
}

int ReadTimedFlag(const std::string& key) {
    const std::string stamp = Prefs::GetString(StampKey(key));
    if (stamp.empty()) return Prefs::GetInt(key);
    const WallClock::time_point now = Application::Now();
    const std::optional<std::chrono::sys_seconds> granted = ParseStamp(stamp);
    if (!granted) {
        Log::Error(StoreName() + ": " + StampKey(key) + ": unreadable time stamp \"" + stamp +
                   "\"; the reward is kept for 24 hours from now");
        // The new stamp can be parsed, so the next read takes the normal path instead of starting
        // another day.
        Restamp(key, now);
        return Prefs::GetInt(key);
    }
    const std::chrono::sys_seconds nowSeconds = std::chrono::floor<std::chrono::seconds>(now);
    // Tested before the age, because a future stamp gives a negative age, which would keep the
    // flag until 24 hours after that future moment.
    if (*granted > nowSeconds) {
        Restamp(key, now);
        return Prefs::GetInt(key);
    }
    // The limit itself counts as expired: a flag stored at 10:00:00 still holds at 09:59:59 the
    // next day and is reset at 10:00:00.
    if (nowSeconds - *granted >= kLifetime) {
        Prefs::SetInt(key, 0);
        Restamp(key, now);
        return 0;
    }
    return Prefs::GetInt(key);
}

}  // namespace RewardClock
}  // namespace ts
