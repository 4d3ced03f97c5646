#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace ts {

// Hands web addresses to the desktop's opener (xdg-open) as a child process: the address is
// its one argument, never a shell's input, so nothing in it can run as a command. Children
// are reaped without waiting as later ones start and when the opener goes.
class AddressOpener {
  public:
    explicit AddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~AddressOpener();
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;

    // False (and a warning in the log) when the program cannot be started.
    bool Open(const std::string& address);
    // Waits until every opener started so far has exited.
    void WaitForAll();

  private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace ts
