/*
 * Runs the JSON formatter over real files in a fresh temporary directory and checks its return
 * code, its two output streams and what is left on disk. The tests start from the same three
 * files: one already in style, one that only needs laying out again, and one that is not JSON. Run
 * clears both streams before it calls FormatJsonFiles, so an expectation covers the latest run
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/json_format/format_files.h"

namespace ts {
namespace {

class FormatFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "json-format-XXXXXX").string();
        // mkdtemp creates the directory and replaces the X's in place, so it needs a writable
        // string and dir_ can only be set afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Write("styled.json", "{ \"a\": [1, 2] }\n");
        Write("loose.json", "{\n    \"a\": [\n        1,\n        2\n    ]\n}\n");
        Write("broken.json", "{\n  \"a\": [1, 2,]\n}\n");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Run(bool check, std::vector<std::string> names) {
        std::vector<std::filesystem::path> files;
        for (const std::string& name : names) files.push_back(Path(name));
        out_.str("");
        err_.str("");
        return FormatJsonFiles(files, check, out_, err_);
    }

    std::filesystem::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(FormatFiles, CheckNamesTheFilesOutOfStyleAndTheBrokenOnesAndWritesNothing) {
    EXPECT_EQ(Run(true, {"styled.json", "loose.json", "broken.json", "missing.json"}), 1);
    EXPECT_EQ(out_.str(), Path("loose.json").string() + "\n");
    // In the second line of broken.json the bracket opens at column 8 and the comma after the 2 is
    // at column 13, so the position names the comma, not the bracket after it.
    EXPECT_EQ(err_.str(), Path("broken.json").string() +
                              ":2:13: a comma before ']' (JSON has no trailing commas)\n" +
                              Path("missing.json").string() + ": cannot be read\n");
    EXPECT_EQ(Read("loose.json"), "{\n    \"a\": [\n        1,\n        2\n    ]\n}\n");
    EXPECT_EQ(Run(true, {"styled.json"}), 0);
    EXPECT_EQ(out_.str() + err_.str(), "");
}

TEST_F(FormatFiles, FormattingRewritesOnlyTheFilesOutOfStyleAndLeavesBrokenOnesAlone) {
    // One broken file makes the result 1, yet loose.json is still rewritten.
    EXPECT_EQ(Run(false, {"styled.json", "loose.json", "broken.json"}), 1);
    EXPECT_EQ(out_.str(), "formatted " + Path("loose.json").string() + "\n");
    EXPECT_EQ(Read("loose.json"), "{ \"a\": [1, 2] }\n");
    EXPECT_EQ(Read("broken.json"), "{\n  \"a\": [1, 2,]\n}\n");
    EXPECT_EQ(Run(true, {"styled.json", "loose.json"}), 0);
    // A temporary file left by the rewrite under another extension would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().extension(), ".json") << "left behind: " << entry.path();
}

}  // namespace
}  // namespace ts
