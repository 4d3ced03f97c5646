/*
 * Puts a headless device behind Application and checks both directions. Facts set on the device
 * come back through Application, while addresses, haptics and the quit request made by the program
 * are recorded on the device for the test to read. Low memory and the passing of time happen when
 * the test asks for them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "platform/headless/headless_device.h"

namespace ts {
namespace {

class HeadlessDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override { Application::SetDevice(&device); }
    // Application holds a pointer to the fixture's member, so it is cleared before the device is
    // destroyed.
    void TearDown() override { Application::SetDevice(nullptr); }
    HeadlessDevice device;
};

TEST_F(HeadlessDeviceTest, DeviceFactsAreWhatTheTestSets) {
    // The values a new device reports before a test sets its own.
    EXPECT_EQ(Application::systemMemorySize(), 4096);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalArea);
    device.SetMemorySize(1024);
    device.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::systemMemorySize(), 1024);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    device.SetReachability(NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrier);
}

TEST_F(HeadlessDeviceTest, OnlyWebAddressesReachTheDeviceAndUnchanged) {
    LogCapture log;
    // Two other schemes, an address with no scheme, and an https address spoiled by a space.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "example.com",
                             "https://a b"};
    for (const char* address : refused) EXPECT_FALSE(Application::OpenURL(address)) << address;
    // The query holds characters a shell would act on; they must arrive exactly as written.
    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy?lang=ar&x=$(id)"));
    EXPECT_TRUE(Application::OpenURL("http://example.com"));

    EXPECT_EQ(device.openedAddresses(),
              (std::vector<std::string>{"https://example.com/privacy?lang=ar&x=$(id)",
                                        "http://example.com"}));
    int warnings = 0;
    for (const LogEntry& e : log.Entries()) warnings += e.level == LogLevel::Warning;
    // One warning for each of the four refused addresses and none for the two opened; each
    // comparison adds 0 or 1.
    EXPECT_EQ(warnings, 4);
}

TEST_F(HeadlessDeviceTest, HapticsAndQuitAreRecorded) {
    Haptics::Play(HapticPattern::RigidImpact);
    Haptics::Play(HapticPattern::Warning);
    EXPECT_EQ(device.haptics(),
              (std::vector<HapticPattern>{HapticPattern::RigidImpact, HapticPattern::Warning}));
    EXPECT_FALSE(device.quitRequested());
    Application::Quit();
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(HeadlessDeviceTest, FiredLowMemoryReachesListeners) {
    int heard = 0;
    auto id = Application::AddLowMemoryListener([&] { ++heard; });
    device.FireLowMemory();
    device.FireLowMemory();
    // The listener captures a local by reference, so it has to be removed before the test returns.
    Application::RemoveLowMemoryListener(id);
    EXPECT_EQ(heard, 2);
}

TEST_F(HeadlessDeviceTest, WallClockStartsFixedAndMovesWhenTold) {
    using namespace std::chrono;
    EXPECT_EQ(Application::Now(), sys_days{year{2025} / January / 1});
    device.AdvanceClock(hours(25));
    // 25 hours passes a day's end: midnight on 1 January becomes 01:00 on 2 January.
    EXPECT_EQ(Application::Now() - HeadlessDevice::DefaultStart(), hours(25));
    EXPECT_EQ(device.clockOffset(), hours(25));

    // This device is not the application's, so its clock is read directly.
    HeadlessDevice other(sys_days{year{2030} / June / 15});
    EXPECT_EQ(other.Now(), sys_days{year{2030} / June / 15});
}

}  // namespace
}  // namespace ts
