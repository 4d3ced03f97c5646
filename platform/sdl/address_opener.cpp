/*
 * Starts a program with an address as its one argument and keeps the child's process id until the
 * child is reaped. Open and the destructor collect children that have already exited, without
 * blocking; WaitForAll blocks for the ones left.
 */
#include "platform/sdl/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/log/log.h"

extern char** environ;

namespace ts {

AddressOpener::~AddressOpener() {
    ReapFinished();
}

bool AddressOpener::Open(const std::string& address) {
    ReapFinished();
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("cannot open " + address + ": " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

void AddressOpener::WaitForAll() {
    for (pid_t child : children_)
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    children_.clear();
}

void AddressOpener::ReapFinished() {
    // With WNOHANG, 0 means the child still runs, so it stays listed; its id or an error drops it.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace ts
