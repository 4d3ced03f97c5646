/*
 * Passes the game's requests on to the one installed Device and keeps the list of low-memory
 * listeners. The device pointer, the list and the next id are shared by the whole process. A
 * device must be set before any request that needs one, while listeners can be added, removed and
 * notified without it.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/web_address.h"
#include "engine/core/object.h"
#include "engine/log/log.h"

namespace ts {

namespace {

struct LowMemoryListener {
    Application::ListenerId id;
    std::function<void()> run;
    std::shared_ptr<LifeToken> owner;  // null: no owner, lives until removed
};

Device* installed = nullptr;
std::vector<LowMemoryListener> listeners;
Application::ListenerId nextListenerId = 1;

Device& RequireDevice() {
    if (!installed) throw std::logic_error("no device is installed");
    return *installed;
}

// A listener without an owner never expires. The shared token outlives the owner, so its flag can
// still be read after the owner is gone.
bool Expired(const LowMemoryListener& l) {
    return l.owner && !l.owner->alive;
}

}  // namespace

void Application::SetDevice(Device* device) {
    installed = device;
}

Device* Application::device() {
    return installed;
}

int Application::systemMemorySize() {
    return RequireDevice().systemMemorySizeMB();
}

NetworkReachability Application::internetReachability() {
    return RequireDevice().internetReachability();
}

bool Application::OpenURL(std::string_view address) {
    // Checked before the device is asked for, so a refused address returns false even with none
    // installed.
    if (!IsWebAddress(address)) {
        Log::Warning("OpenURL refused \"" + std::string(address) +
                     "\": only http:// and https:// addresses are opened");
        return false;
    }
    RequireDevice().OpenAddress(std::string(address));
    return true;
}

void Application::Quit() {
    RequireDevice().RequestQuit();
}

WallClock::time_point Application::Now() {
    return RequireDevice().Now();
}

Application::ListenerId Application::AddLowMemoryListener(std::function<void()> listener,
                                                          const Object* owner) {
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer listener.
    ListenerId id = nextListenerId++;
    listeners.push_back({id, std::move(listener), owner ? owner->Token() : nullptr});
    return id;
}

void Application::RemoveLowMemoryListener(ListenerId id) {
    std::erase_if(listeners, [id](const LowMemoryListener& l) { return l.id == id; });
}

void Application::NotifyLowMemory() {
    std::erase_if(listeners, Expired);
    // Listeners may add or remove listeners; this notice goes to those present now.
    std::vector<LowMemoryListener> present = listeners;
    // Walking the copy keeps the loop valid when a listener changes the list, and keeps a function
    // alive while it removes itself.
    for (const LowMemoryListener& l : present) {
        // The copy may be out of date: if the first listener removes the second, the second is
        // still in `present` but must not run. The same goes for an owner destroyed by an earlier
        // listener.
        bool removed = std::none_of(listeners.begin(), listeners.end(),
                                    [&](const LowMemoryListener& x) { return x.id == l.id; });
        if (!removed && !Expired(l)) l.run();
    }
}

void Haptics::Play(HapticPattern pattern) {
    RequireDevice().PlayHaptic(pattern);
}

}  // namespace ts
