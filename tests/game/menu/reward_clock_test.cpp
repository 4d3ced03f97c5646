/*
 * Checks how reward times are written as text and how a timed flag runs out a day after its stamp.
 * The RewardStamp tests format and parse text directly and touch no store. The TimedFlag tests put
 * a flag and its "_Time" stamp into in-memory prefs, move a headless device's clock, and read the
 * flag back through RewardClock. Reading is not passive: it may clear the flag and rewrite the
 * stamp, so the tests check the store after the read as well as the value returned.
 */
#include "game/menu/reward_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "platform/headless/headless_device.h"

namespace ts {
namespace {

using namespace std::chrono_literals;

// Each row goes both ways: the time is formatted, then the text is parsed back to the same whole
// second. The third row steps back 307 days from 1 January 2025, which lands on 29 February of the
// leap year 2024, and then adds 13:05:09.
TEST(RewardStamp, WritesUtcInOneFixedForm) {
    const WallClock::time_point start = HeadlessDevice::DefaultStart();
    const struct {
        WallClock::duration after;
        const char* text;
    } cases[] = {
        {0s, "2025-01-01T00:00:00Z"},
        {-1s, "2024-12-31T23:59:59Z"},
        {-(24h * 307) + 13h + 5min + 9s, "2024-02-29T13:05:09Z"},
        {1500ms, "2025-01-01T00:00:01Z"},  // parts of a second are dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RewardClock::FormatStamp(start + c.after), c.text);
        std::optional<std::chrono::sys_seconds> back = RewardClock::ParseStamp(c.text);
        ASSERT_TRUE(back.has_value());
        // The stamp holds whole seconds, so the expected time is floored too: 1500 ms after the
        // start comes back as 1 s after it.
        EXPECT_EQ(*back, std::chrono::floor<std::chrono::seconds>(start + c.after));
    }
}

// The texts miss the form in different ways: ranges just passed (hour 24, minute 60, second 60), a
// one-digit month, a space at either end. The parser has to match the whole text and then check
// the calendar.
TEST(RewardStamp, ReadsNothingButThatFormWithARealDate) {
    const char* const rejected[] = {
        "",
        "2025-02-29T00:00:00Z",  // no such day
        "2025-13-01T00:00:00Z",  // no such month
        "2025-00-10T00:00:00Z",
        "2025-01-01T24:00:00Z",
        "2025-01-01T00:60:00Z",
        "2025-01-01T00:00:60Z",
        "2025-01-01 00:00:00Z",  // the separators are part of the form
        "2025-01-01T00:00:00",   // and so is the zone
        "2025-01-01T00:00:00+00:00",
        "2025-1-01T00:00:00Z",
        " 2025-01-01T00:00:00Z",
        "2025-01-01T00:00:00Z ",
        "1/1/2025 12:00:00 AM",  // a local, language-dependent form
        "yesterday",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RewardClock::ParseStamp(text).has_value());
    }
}

// The expiry test on a device whose wall clock the test holds.
class TimedFlag : public ::testing::Test {
  protected:
    void SetUp() override {
        Prefs::OpenInMemory();
        Application::SetDevice(&device);
    }
    // The device is a member of the fixture, so the application must let go of it before the
    // fixture is destroyed.
    void TearDown() override { Application::SetDevice(nullptr); }

    WallClock::time_point Now() const { return device.Now(); }
    std::string Stamp() const { return Prefs::GetString("ADFree24_Time"); }

    // A hundred days after the default start is 11 April 2025.
    HeadlessDevice device{HeadlessDevice::DefaultStart() + 100 * 24h};
};

// Whether reading the flag leaves its stamp as it was or rewrites it to the current time.
enum class StampAfter { Unchanged, Now };

struct TimedFlagCase {
    const char* name;
    const char* stampText;  // null: the stamp is now + stampOffset
    WallClock::duration stampOffset;
    int read;  // what the expiry test gives
    StampAfter stampAfter;
    bool damaged;  // logged as an error of the store
};

// The flag holds while the stamp's age is from zero to just under 24 hours; at exactly 24 hours it
// drops to 0. A stamp in the future or one that cannot be parsed keeps the flag at 100 but is
// replaced by the current time, so the reward cannot last for ever.
TEST_F(TimedFlag, ExpiresADayAfterItsStampAndReadsUnclearStampsInThePlayersFavour) {
    const TimedFlagCase cases[] = {
        {"an empty stamp never expires", "", 0s, 100, StampAfter::Unchanged, false},
        {"granted an hour ago", nullptr, -1h, 100, StampAfter::Unchanged, false},
        {"one second short of a day", nullptr, -24h + 1s, 100, StampAfter::Unchanged, false},
        {"exactly a day", nullptr, -24h, 0, StampAfter::Now, false},
        {"25 hours", nullptr, -25h, 0, StampAfter::Now, false},
        {"a year", nullptr, -24h * 365, 0, StampAfter::Now, false},
        {"the clock was set back two hours", nullptr, 2h, 100, StampAfter::Now, false},
        {"the clock was set back a year", nullptr, 24h * 365, 100, StampAfter::Now, false},
        {"a damaged stamp", "yesterday", 0s, 100, StampAfter::Now, true},
        {"a stamp of another form", "1/1/2025 12:00:00 AM", 0s, 100, StampAfter::Now, true},
        {"a stamp with no real date", "2025-02-30T10:00:00Z", 0s, 100, StampAfter::Now, true},
    };
    for (const TimedFlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still within a row, so the time used here and the one in the check
        // after the read are the same.
        const std::string stamp =
            c.stampText ? c.stampText : RewardClock::FormatStamp(Now() + c.stampOffset);
        Prefs::SetInt("ADFree24", 100);
        Prefs::SetString("ADFree24_Time", stamp);
        // A new capture for each row, opened just before the read, keeps one row's error from
        // counting for the next.
        LogCapture log;

        EXPECT_EQ(RewardClock::ReadTimedFlag("ADFree24"), c.read);
        EXPECT_EQ(Prefs::GetInt("ADFree24"), c.read) << "the stored flag follows the test";
        EXPECT_EQ(Stamp(),
                  c.stampAfter == StampAfter::Now ? RewardClock::FormatStamp(Now()) : stamp);
        // Checked both ways: a clock set back also rewrites the stamp, but must not be logged as
        // an error.
        EXPECT_EQ(log.Contains("ADFree24_Time", LogLevel::Error), c.damaged);
    }
}

// The first read replaces the unclear stamp with the current time. After 23 hours the flag still
// holds, and one hour more makes exactly 24, which ends it. Had the stamp stayed in the year 2999,
// the later reads would keep finding it in the future.
TEST_F(TimedFlag, ARewardWhoseStampWasRewrittenLastsADayFromThenAndNoLonger) {
    // Far in the future too: past the years the clock's own ticks reach.
    const char* const unclear[] = {"garbage", "2999-01-01T00:00:00Z", "9999-12-31T23:59:59Z"};
    for (const char* stamp : unclear) {
        SCOPED_TRACE(stamp);
        Prefs::SetInt("is24HoursStarted", 100);
        Prefs::SetString("is24HoursStarted_Time", stamp);
        EXPECT_EQ(RewardClock::ReadTimedFlag("is24HoursStarted"), 100);
        device.AdvanceClock(23h);
        EXPECT_EQ(RewardClock::ReadTimedFlag("is24HoursStarted"), 100);
        device.AdvanceClock(1h);
        EXPECT_EQ(RewardClock::ReadTimedFlag("is24HoursStarted"), 0);
    }
}

TEST_F(TimedFlag, SavingStampsNowAndAFlagReadsBackUntilADayHasPassed) {
    RewardClock::SaveTimedFlag("is24HoursStarted", 100);
    EXPECT_EQ(Prefs::GetInt("is24HoursStarted"), 100);
    EXPECT_EQ(Prefs::GetString("is24HoursStarted_Time"), RewardClock::FormatStamp(Now()));
    // One second short of the day the flag is still on; the next second ends it.
    device.AdvanceClock(24h - 1s);
    EXPECT_EQ(RewardClock::ReadTimedFlag("is24HoursStarted"), 100);
    device.AdvanceClock(1s);
    EXPECT_EQ(RewardClock::ReadTimedFlag("is24HoursStarted"), 0);
}

}  // namespace
}  // namespace ts
