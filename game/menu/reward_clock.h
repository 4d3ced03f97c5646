#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/device.h"

namespace ts {

// The two rewards of the level menu that last a day (every level unlocked, the hint bonus)
// keep a flag under their key and, under key + "_Time", the moment it was granted. The
// moment is UTC text "YYYY-MM-DDTHH:MM:SSZ", the one form written and the one form read, so
// a phone that changes its time zone or its date format never misreads it.
//
// A flag expires once 24 hours have passed since its stamp; reading it through
// ReadTimedFlag applies that, resets it to 0 and stamps the moment of the reset. What a
// stamp cannot tell is read in the player's favour, and never for longer than a day:
// - an empty stamp counts as not expired;
// - a stamp that does not parse (a damaged store) keeps the flag and is rewritten to now, so
//   the reward lasts 24 hours from the moment the damage was found, then expires;
// - a stamp in the future (the wall clock was set back) is rewritten to now too, so the
//   reward neither vanishes nor stays for more than 24 hours once the clock is right again.
namespace RewardClock {

inline constexpr std::chrono::hours kLifetime{24};

std::string FormatStamp(WallClock::time_point moment);
// Exactly the form FormatStamp writes, with a real calendar date; nothing else. Whole
// seconds, which reach far past the years the wall clock's own ticks can count.
std::optional<std::chrono::sys_seconds> ParseStamp(std::string_view text);

// Stores `value` under `key` and now under key + "_Time", then saves the store.
void SaveTimedFlag(const std::string& key, int value);
// The flag under `key` after the expiry test above; saves the store when it changed a value.
int ReadTimedFlag(const std::string& key);

}  // namespace RewardClock

}  // namespace ts
