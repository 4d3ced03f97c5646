#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/type_info.h"

namespace ts {
namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

Outcome Tensteps(const std::string& arguments) {
    Outcome outcome;
    std::string command = std::string("'") + TENSTEPS_BIN + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

std::string AppsDir() {
    return std::string(TENSTEPS_TEST_DATA) + "/apps";
}

std::string Assets() {
    return "--assets '" + AppsDir() + "/assets'";
}

class TenstepsCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tensteps-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& relative, const std::string& text) {
        std::filesystem::path path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::filesystem::path dir;
};

TEST_F(TenstepsCommand, UsageFaultsExitWithTwo) {
    struct Case {
        std::string arguments;
        std::string says;
    };
    const Case cases[] = {
        {"--frames", "tensteps: --frames needs a number of frames"},
        {"frobnicate", "tensteps: unknown command frobnicate"},
        {"run", "tensteps: run takes one scenario file"},
        {"run a.scn b.scn", "tensteps: run takes one scenario file"},
        {"validate extra", "tensteps: validate takes no file"},
        {"dump Plain", "tensteps: dump takes a scene name and an output file"},
        {"run a.scn --assets", "tensteps: --assets needs a directory"},
        {"run a.scn --fast", "tensteps: unknown option --fast"},
    };
    for (const Case& c : cases) {
        Outcome outcome = Tensteps(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments;
        EXPECT_NE(outcome.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                                  << outcome.output;
        EXPECT_NE(outcome.output.find("usage: tensteps run FILE.scn"), std::string::npos);
    }
}

TEST_F(TenstepsCommand, RunsAScenarioAndReportsItsFailures) {
    Outcome pass = Tensteps("run '" + AppsDir() + "/plain.scn' " + Assets());
    EXPECT_EQ(pass.status, 0) << pass.output;

    std::string failing = Write("fail.scn", "scene Plain\nexpect inactive Lamp\n");
    Outcome fail = Tensteps("run '" + failing + "' " + Assets());
    EXPECT_EQ(fail.status, 1);
    EXPECT_NE(fail.output.find(failing + ":2: expected \"Lamp\" inactive, saw it active (/Lamp)"),
              std::string::npos)
        << fail.output;

    Outcome missing = Tensteps("run '" + (dir / "none.scn").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("cannot read the scenario"), std::string::npos) << missing.output;
}

TEST_F(TenstepsCommand, KeepsPrefsInTheDataDirectoryGiven) {
    std::string scenario = Write("prefs.scn", "pref set Level 7\n");
    std::string data = (dir / "data").string();
    ASSERT_EQ(Tensteps("run '" + scenario + "' --data-dir '" + data + "' " + Assets()).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.json"));
    std::string check = Write("check.scn", "expect pref Level 7\n");
    EXPECT_EQ(Tensteps("run '" + check + "' --data-dir '" + data + "'").status, 0);
}

TEST_F(TenstepsCommand, ValidatesAssetRoots) {
    Outcome good = Tensteps("validate " + Assets());
    EXPECT_EQ(good.status, 0) << good.output;

    Write("bad/scenes/Broken.json",
          R"({ "objects": [ { "name": "A", "scripts": [ { "type": "NoSuchScript" } ] } ] })");
    Outcome bad = Tensteps("validate --assets '" + (dir / "bad").string() + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("Broken.json"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("NoSuchScript"), std::string::npos) << bad.output;
}

TEST_F(TenstepsCommand, DumpsASceneAfterItsFirstFrame) {
    std::string out = (dir / "plain.json").string();
    Outcome dump = Tensteps("dump Plain '" + out + "' " + Assets());
    ASSERT_EQ(dump.status, 0) << dump.output;
    std::ifstream in(out);
    Json state = Json::parse(in);
    EXPECT_EQ(state["scene"], "Plain");
    EXPECT_EQ(state["frame"], 1);
    EXPECT_FALSE(state["objects"].empty());

    Outcome unknown = Tensteps("dump Nowhere '" + out + "' " + Assets());
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.output.find("tensteps dump: "), std::string::npos) << unknown.output;
}

}  // namespace
}  // namespace ts
