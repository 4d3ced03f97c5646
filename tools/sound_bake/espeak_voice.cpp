/*
 * Has the espeak-ng program speak a line into a temporary WAV file and returns the sound as
 * samples ready for use. SpeakLine starts the program through Run, which waits for it to end and
 * collects its output in a log. That log supplies the detail for error messages. The recording is
 * then resampled, trimmed, faded and scaled, and the temporary files are removed on success and
 * failure alike.
 */
#include "tools/sound_bake/espeak_voice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/sound_bake/resample.h"
#include "tools/sound_bake/synth.h"
#include "tools/sound_bake/wav.h"

// POSIX leaves this declaration to the program. It passes the current environment on to the child.
extern char** environ;

namespace ts::bake {
namespace {

constexpr float kSilence = 0.004f;
constexpr float kPadSeconds = 0.03f;

// A file that cannot be opened gives an empty string, and the error messages then leave out the
// detail.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// Removes the files espeak-ng wrote, however the run ends.
struct TempFiles {
    std::filesystem::path wav, log;
    ~TempFiles() {
        std::error_code ignored;
        std::filesystem::remove(wav, ignored);
        std::filesystem::remove(log, ignored);
    }
};

int Run(const std::filesystem::path& program, std::vector<std::string> args,
        const std::filesystem::path& log) {
    // The pointers refer to the strings in `args`, which is taken by value because argv needs
    // writable char*. `args` must not change until the spawn is done.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the action that opens the log as standard output, so that errors land in the
    // same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // A bare name is looked up on PATH, a path is run as given.
    const bool bare = program.string().find('/') == std::string::npos;
    const int spawned =
        bare ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
             : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn functions return the error number instead of setting errno.
    if (spawned != 0) {
        throw std::runtime_error("cannot run " + program.string() + ": " + std::strerror(spawned));
    }
    int status = 0;
    // A signal can interrupt the wait while the child is still running, so EINTR means wait again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost track of " + program.string());
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell convention for a child ended by a signal: signal 9 gives 137.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void TrimSilence(std::vector<float>& samples) {
    auto loud = [](float s) { return std::abs(s) > kSilence; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) throw std::runtime_error("espeak-ng produced silence");
    // base() of the reverse iterator points one past the last loud sample, which makes it an
    // exclusive end.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto pad = static_cast<std::ptrdiff_t>(kPadSeconds * kSampleRate);
    // The pad is cut to what exists: with a pad of 100 and the first loud sample at 40, the result
    // starts at 0.
    const auto begin = first - std::min(pad, first - samples.begin());
    const auto end = last + std::min(pad, samples.end() - last);
    samples = std::vector<float>(begin, end);
}

}  // namespace

std::vector<float> SpeakLine(const std::filesystem::path& espeak, const VoiceLine& line,
                             const std::filesystem::path& workDir) {
    // The process id keeps parallel processes apart in one directory. Calls within a process reuse
    // the names, so they must run one after another.
    const std::string stem = ".speak-" + std::to_string(getpid());
    TempFiles files{workDir / (stem + ".wav"), workDir / (stem + ".log")};
    const int code =
        Run(espeak,
            {espeak.filename().string(), "-v", line.speaker, "-p", std::to_string(line.pitch), "-s",
             std::to_string(line.speed), "-w", files.wav.string(), "--", line.text},
            files.log);
    const std::string complaint = ReadText(files.log);
    if (code != 0) {
        throw std::runtime_error("espeak-ng failed (exit " + std::to_string(code) + ")" +
                                 (complaint.empty() ? "" : ": " + complaint));
    }
    if (!std::filesystem::exists(files.wav)) {
        throw std::runtime_error("espeak-ng wrote no sound" +
                                 (complaint.empty() ? "" : ": " + complaint));
    }
    const PcmSound spoken = ReadWavFile(files.wav);
    // Resampling comes first because the trim counts its pad at kSampleRate. Fading follows the
    // trim so that it acts on the final ends, and scaling comes last so that the fade cannot
    // change the peak it sets.
    std::vector<float> samples = Resample(spoken.samples, spoken.sampleRate, kSampleRate);
    TrimSilence(samples);
    FadeEnds(samples);
    ScaleToPeak(samples, 0.85f);
    return samples;
}

}  // namespace ts::bake
