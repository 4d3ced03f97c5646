// The two ways to take a snapshot, the scenario command and `tensteps snapshot`, and the
// window's command line faults that need no display to show.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "apps/scenario/scenario_runner.h"
#include "platform/sdl/png_file.h"
#include "tests/platform/sdl/offscreen/picture_probe.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

std::string ProbeAssets() {
    return std::string(TENSTEPS_TEST_DATA) + "/platform/sdl/assets";
}

struct Outcome {
    // Stays -1 when the command could not be started, which matches none of the expected statuses.
    int status = -1;
    std::string output;
};

// Runs the built program through the shell from the given directory. The arguments go in unquoted
// so that the shell splits them, which means callers must quote paths themselves; 2>&1 puts error
// messages into the same output.
Outcome Tensteps(const std::string& arguments, const std::filesystem::path& cwd = ".") {
    Outcome outcome;
    std::string command =
        "cd '" + cwd.string() + "' && '" + TENSTEPS_BIN + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    // Comes after reading to the end of the output, so the program is never stuck on a full pipe
    // while this waits for it.
    int raw = pclose(pipe);
    // The raw value is a wait status, not an exit code, and holds a code only after a normal exit.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

// Size and one green pixel of the filled bar are enough to tell the drawn scene from an empty or
// wrongly sized picture.
bool ShowsTheProbeBar(const std::filesystem::path& png) {
    RgbaPicture picture = ReadPng(png);
    return picture.width == 1080 && picture.height == 1920 &&
           Near(picture.At(150, 560), {0, 255, 0}, 12);
}

TEST(SnapshotCommand, TheScenarioCommandWritesTheFrame) {
    TempDir dir;
    // The path is written in quotes and in full, so the file does not depend on the directory the
    // test runs in.
    WriteText(dir / "shot.scn", "scene Probe\nsnapshot \"" + (dir / "frame.png").string() + "\"\n");
    ScenarioOptions options;
    options.assetRoots = {ProbeAssets(), TENSTEPS_PROBE_BAKED};
    std::ostringstream out;
    ASSERT_EQ(RunScenarioFile(dir / "shot.scn", options, out), 0) << out.str();
    EXPECT_TRUE(ShowsTheProbeBar(dir / "frame.png"));
}

TEST(SnapshotCommand, TenstepsSnapshotWritesWhereTheRunEnded) {
    TempDir dir;
    std::string assets =
        " --assets '" + ProbeAssets() + "' --assets '" + TENSTEPS_PROBE_BAKED + "'";
    // The scene is the same in the passing and the failing run, and only the expectation about
    // Dial is turned round, so one of them has to fail.
    WriteText(dir / "pass.scn", "scene Probe\nexpect active Dial\n");
    Outcome pass = Tensteps("snapshot pass.scn out.png" + assets, dir.path());
    ASSERT_EQ(pass.status, 0) << pass.output;
    EXPECT_TRUE(ShowsTheProbeBar(dir / "out.png")) << "a relative picture is in the working dir";

    // A failed expectation fails the run, and the picture still shows what went wrong.
    WriteText(dir / "fail.scn", "scene Probe\nexpect inactive Dial\n");
    Outcome fail = Tensteps("snapshot fail.scn failed.png" + assets, dir.path());
    EXPECT_EQ(fail.status, 1);
    // The expectation is the second line of the script, and the message must name that line.
    EXPECT_NE(fail.output.find("fail.scn:2: expected"), std::string::npos) << fail.output;
    EXPECT_TRUE(ShowsTheProbeBar(dir / "failed.png"));

    // The scenario itself passes here, so status 1 can only come from the picture that cannot be
    // written.
    Outcome unwritable = Tensteps(
        "snapshot pass.scn '" + (dir / "no/dir/out.png").string() + "'" + assets, dir.path());
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.output.find("tensteps snapshot: "), std::string::npos)
        << unwritable.output;
}

// Arguments that make no sense end with status 2, while a well-formed request for a scene that
// does not exist ends with 1.
TEST(SnapshotCommand, CommandLineFaultsOfTheWindow) {
    struct Case {
        std::string arguments;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"snapshot only.scn", 2, "snapshot takes a scenario file and an output picture"},
        {"run a.scn --scene GamePlay", 2, "run does not open the window"},
        {"--frames 0", 2, "--frames needs a number of frames, not 0"},
        {"--frames many", 2, "--frames needs a number of frames"},
        {"--scene", 2, "--scene needs a scene name"},
        {"--screenshot-on-quit", 2, "--screenshot-on-quit needs a file"},
        {"--scene Nowhere --assets '" + ProbeAssets() + "'", 1,
         "tensteps: there is no scene \"Nowhere\" in the asset roots"},
    };
    for (const Case& c : cases) {
        Outcome outcome = Tensteps(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.output;
        // Looks for the message anywhere in the output, so other lines around it do no harm.
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                                  << outcome.output;
    }
}

}  // namespace
}  // namespace ts
