#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_file.h"
#include "engine/prefs/prefs_store.h"
#include "tests/robustness/save_kill/saved_progress.h"
#include "tests/support/temp_dir.h"

// The game's prefs saved over and over by a program that is killed with SIGKILL: at random
// moments, and at each file system call of one save. After every kill the file on the disk
// must be whole, one save's progress and nothing else, at least the last save that had
// returned, and the store must open it without a complaint and leave no temporary behind.
namespace ts {
namespace {

// Random kills in the normal run; the soak sets TENSTEPS_KILL_TRIALS to many more.
constexpr int kTrials = 100;
// A kill lands anywhere from the driver's start to some dozens of saves later.
constexpr int kLatestKillMicroseconds = 40000;

int Trials() {
    const char* asked = std::getenv("TENSTEPS_KILL_TRIALS");
    return asked ? std::atoi(asked) : kTrials;
}

// A run of the driver: what it wrote on its standard output, and how it ended.
struct DriverRun {
    std::vector<std::string> lines;
    bool killed = false;
    int exitCode = -1;
};

// Starts the driver with `args`; kills it after `killAfter` when given, else waits for it.
DriverRun RunDriver(const std::vector<std::string>& args,
                    std::optional<std::chrono::microseconds> killAfter) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv{const_cast<char*>(TENSTEPS_SAVE_DRIVER)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(out[1]);
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        kill(child, SIGKILL);
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    DriverRun run;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// What the folder holds besides the prefs file, by name.
std::vector<std::string> OtherFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != PrefsStore::kFileName)
            names.push_back(entry.path().filename().string());
    return names;
}

// The progress the file on the disk holds wholly, checking that the store opens it as it is,
// logging nothing, and clears what a cut-off save left. Fails the test otherwise.
std::optional<int> ProgressOnDisk(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / PrefsStore::kFileName;
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<int> progress;
    try {
        DecodedPrefs decoded = DecodePrefs(text);
        EXPECT_TRUE(decoded.dropped.empty()) << decoded.dropped[0];
        progress = ProgressIn(decoded.values);
    } catch (const PrefsFormatError& e) {
        ADD_FAILURE() << "the prefs file does not read: " << e.what() << "\n" << text;
        return std::nullopt;
    }
    EXPECT_TRUE(progress) << "the prefs file is no one save's progress:\n" << text.substr(0, 300);
    LogCapture log;
    PrefsStore store(dir);
    for (const LogEntry& entry : log.Entries()) ADD_FAILURE() << "opening logged " << entry.message;
    EXPECT_EQ(OtherFiles(dir), std::vector<std::string>{});
    if (progress) {
        EXPECT_EQ(store.GetInt("Stage", -1), *progress);
    }
    return progress;
}

TEST(KillDuringSaves, AKillAtARandomMomentLeavesTheLastReturnedSaveOrTheOneAfter) {
    TempDir dir;
    std::mt19937 random(0x5A7E5);
    std::uniform_int_distribution<int> moment(0, kLatestKillMicroseconds);
    const int trials = Trials();
    int lastReturned = 0;
    long saves = 0;
    int killedWithinASave = 0;
    int trial = 0;
    for (; trial < trials && !HasFailure(); ++trial) {
        SCOPED_TRACE("kill " + std::to_string(trial + 1));
        DriverRun run =
            RunDriver({dir.path().string(), "loop"}, std::chrono::microseconds(moment(random)));
        ASSERT_TRUE(run.killed) << "the driver ended by itself, status " << run.exitCode;
        if (!run.lines.empty()) {
            int last = std::stoi(run.lines.back());
            saves += last - lastReturned;
            lastReturned = last;
        }
        std::optional<int> onDisk = ProgressOnDisk(dir.path());
        int found = onDisk.value_or(0);
        EXPECT_GE(found, lastReturned) << "a save that had returned was lost";
        EXPECT_LE(found, lastReturned + 1) << "the file holds a save never started";
        killedWithinASave += found == lastReturned + 1;
        lastReturned = found;
    }
    std::cout << trial << " kills, " << saves << " saves returned, " << killedWithinASave
              << " kills after a save's rename and before it returned\n";
}

TEST(KillDuringSaves, AKillAtEachCallOfASaveLeavesTheOldFileUntilTheRenameAndTheNewAfter) {
    TempDir dir;
    Prefs::Open(dir.path());
    SetProgress(41);
    ASSERT_TRUE(Prefs::Save());
    Prefs::OpenInMemory();

    DriverRun whole = RunDriver({dir.path().string(), "call", "0"}, std::nullopt);
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_FALSE(whole.lines.empty());
    ASSERT_EQ(whole.lines.back(), "done");
    std::vector<std::string> calls(whole.lines.begin(), whole.lines.end() - 1);
    auto rename = std::find(calls.begin(), calls.end(), "rename");
    ASSERT_NE(rename, calls.end()) << "the save renamed nothing";
    ASSERT_GE(calls.size(), 5u);
    const std::size_t renameAt = static_cast<std::size_t>(rename - calls.begin());

    std::optional<int> saved = ProgressOnDisk(dir.path());
    ASSERT_EQ(saved, 42);
    int before = *saved;
    std::ostringstream table;
    for (std::size_t k = 0; k <= calls.size(); ++k) {
        SCOPED_TRACE("killed after " + std::to_string(k) + " calls");
        DriverRun run =
            RunDriver({dir.path().string(), "call", std::to_string(k + 1)}, std::nullopt);
        std::optional<int> onDisk = ProgressOnDisk(dir.path());
        ASSERT_TRUE(onDisk);
        if (k == calls.size()) {
            EXPECT_EQ(run.exitCode, 0) << "the save made more calls than before";
            EXPECT_EQ(*onDisk, before + 1);
            break;
        }
        ASSERT_TRUE(run.killed);
        EXPECT_EQ(run.lines,
                  std::vector<std::string>(calls.begin(), calls.begin() + static_cast<long>(k)));
        // The rename is the moment the new save takes over.
        const bool renamed = k > renameAt;
        EXPECT_EQ(*onDisk, renamed ? before + 1 : before) << "killed before " << calls[k];
        table << (k ? ", " : "") << calls[k] << (renamed ? " new" : " old");
        before = *onDisk;
    }
    std::cout << calls.size()
              << " calls in one save; killed before each, the file held: " << table.str() << "\n";
}

}  // namespace
}  // namespace ts
