/*
 * Checks Application's static calls: who hears a low-memory notice, how OpenURL treats an address
 * it refuses, and what happens while no device is set. Listeners are registered through static
 * calls yet capture locals of the test by reference, so the first test unregisters them before it
 * returns. The other two tests depend on device() being null and assert that first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace ts {
namespace {

TEST(ApplicationTest, LowMemoryReachesEveryListenerStillThere) {
    Engine engine;
    std::vector<std::string> heard;
    SceneObject& script = engine.CreateObject("LowMemory");
    auto owned = Application::AddLowMemoryListener([&] { heard.push_back("owned"); }, &script);
    // Declared ahead of the lambda that captures it, because the real id exists only once the
    // third listener is registered.
    Application::ListenerId removed = 0;
    Application::ListenerId added = 0;
    Application::ListenerId plain = Application::AddLowMemoryListener([&] {
        heard.push_back("plain");
        Application::RemoveLowMemoryListener(removed);
        if (!added) added = Application::AddLowMemoryListener([&] { heard.push_back("added"); });
    });
    removed = Application::AddLowMemoryListener([&] { heard.push_back("removed"); });

    // During this round plain removes the third listener and adds a new one: the removed one is no
    // longer called, and the new one waits for the next round.
    Application::NotifyLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"owned", "plain"}));

    heard.clear();
    engine.Destroy(script);
    Application::NotifyLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "added"}));

    Application::RemoveLowMemoryListener(plain);
    Application::RemoveLowMemoryListener(added);
    // The owner is already destroyed, so this id is stale, and removing it must do no harm.
    Application::RemoveLowMemoryListener(owned);
    heard.clear();
    Application::NotifyLowMemory();
    EXPECT_TRUE(heard.empty());
}

TEST(ApplicationTest, RefusedAddressIsLoggedBeforeAnyDeviceIsAsked) {
    ASSERT_EQ(Application::device(), nullptr);
    LogCapture log;
    // A refusal returns false, whereas an acceptable address goes on to need the device and throws
    // without one.
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("OpenURL refused \"file:///etc/passwd\"", LogLevel::Warning));
}

TEST(ApplicationTest, AskingWithNoDeviceIsAProgrammingError) {
    ASSERT_EQ(Application::device(), nullptr);
    const std::function<void()> calls[] = {
        [] { Application::systemMemorySize(); },
        [] { Application::internetReachability(); },
        [] { Application::OpenURL("https://example.com"); },
        [] { Application::Quit(); },
        [] { Application::Now(); },
        [] { Haptics::Play(HapticPattern::Success); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), std::logic_error);
}

}  // namespace
}  // namespace ts
