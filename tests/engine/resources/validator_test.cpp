/*
 * Runs ValidateAssets over whole asset roots and compares the returned list of problems with the
 * expected one. The fixture data must give an empty list. The failing cases copy that data to a
 * scratch directory, add or overwrite a few files there, and expect messages for just those files.
 */
#include <gtest/gtest.h>

#include "engine/resources/validator.h"
#include "probe.h"

namespace ts {
namespace {

class ValidatorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        RegisterProbe();
        // A static initialiser runs once per process, so repeating the suite in the same process
        // does not add the validator again.
        static const bool added = [] {
            Validators::Add("Texts", [](const std::string&, const Json& value) {
                std::vector<std::string> problems;
                if (!value.contains("hello")) problems.push_back("hello: missing");
                return problems;
            });
            return true;
        }();
        (void)added;
    }
};

// The shipped assets need the game's script types; the game's tests validate them.
TEST_F(ValidatorTest, TheFixturesPass) {
    EXPECT_EQ(ValidateAssets({DataRoot()}), std::vector<std::string>{});
}

TEST_F(ValidatorTest, ABrokenCopyFailsWithTheLoaderMessages) {
    ScratchDir copy("validator");
    std::filesystem::copy(DataRoot(), copy.path(), std::filesystem::copy_options::recursive);
    // Stage is the only object in the rewritten scene, so "/Music" cannot resolve.
    copy.Write(
        "scenes/Keeper.json",
        R"({"objects": [{"name": "Stage", "scripts": [{"type": "Probe", "target": "/Music"}]}]})");
    copy.Write("resources/Levels/Level_1.json", R"({"name": "Level_1", "sprite": {"size": 3}})");
    // Column 12 in the expected message is the closing brace: the colon is character 10 and a
    // space follows it.
    copy.Write("resources/Texts/Broken.json", "{ \"hello\": }");
    // Valid JSON, so it reaches the validator added for Texts, whose "hello: missing" comes back
    // behind the file's path.
    copy.Write("resources/Texts/Empty.json", "{}");
    std::string root = copy.path().string();
    EXPECT_EQ(ValidateAssets({copy.path()}),
              (std::vector<std::string>{
                  root + "/scenes/Keeper.json: /Stage: Probe.target: no object at \"/Music\"",
                  root + "/resources/Levels/Level_1.json: /Level_1: sprite.size: expected [x, y], "
                         "got an integer",
                  root + "/resources/Texts/Broken.json:1:12: syntax error while parsing value - "
                         "unexpected '}'; expected '[', '{', or a literal",
                  root + "/resources/Texts/Empty.json: hello: missing",
              }));
}

// Such a clip plays as silence, with only a warning at run time: validation must say so.
TEST_F(ValidatorTest, AClipWhoseSoundFileIsMissingIsReported) {
    ScratchDir copy("validator-clips");
    std::filesystem::copy(DataRoot(), copy.path(), std::filesystem::copy_options::recursive);
    // Here has its file and Silent names none, so only Gone is reported. The four bytes in
    // here.wav are enough because the file merely has to exist.
    copy.Write("audio/index.json", R"([{"name": "Here", "duration": 1, "file": "here.wav"},
                                       {"name": "Gone", "duration": 1, "file": "gone.wav"},
                                       {"name": "Silent", "duration": 1}])");
    copy.Write("audio/here.wav", "RIFF");
    EXPECT_EQ(ValidateAssets({copy.path()}),
              std::vector<std::string>{(copy.path() / "audio/gone.wav").string() +
                                       ": the sound file of clip \"Gone\" is missing"});
}

TEST_F(ValidatorTest, ValidationRunsNoHooks) {
    // The counter is static and may already stand above zero from earlier tests, so only its
    // change matters.
    int created = Probe::createdCount;
    ValidateAssets({DataRoot()});
    EXPECT_EQ(Probe::createdCount, created);
}

}  // namespace
}  // namespace ts
