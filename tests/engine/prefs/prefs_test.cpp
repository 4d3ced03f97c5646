/*
 * Checks the static Prefs calls and the choice of the default data directory. Prefs works on
 * whichever store was opened last, so the first test switches between a directory and memory and
 * uses separate PrefsStore objects to see what really reached the disk. The directory test changes
 * environment variables, which are shared by the process, and restores them through scoped
 * objects.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/prefs/prefs.h"
#include "tests/support/temp_dir.h"

namespace ts {
namespace {

TEST(PrefsTest, StaticsWorkOnTheOpenedStore) {
    TempDir dir;
    Prefs::Open(dir.path());
    EXPECT_EQ(Prefs::GetInt("Level"), 0);
    EXPECT_EQ(Prefs::GetString("Language"), "");
    Prefs::SetInt("Level", 12);
    Prefs::SetString("Language", "Spanish");
    Prefs::SetInt("Scratch", 1);
    Prefs::DeleteKey("Scratch");
    ASSERT_TRUE(Prefs::Save());

    PrefsStore reread(dir.path());
    EXPECT_EQ(reread.GetInt("Level", 0), 12);
    EXPECT_EQ(reread.GetString("Language", ""), "Spanish");
    EXPECT_FALSE(reread.HasKey("Scratch"));

    Prefs::OpenInMemory();
    EXPECT_FALSE(Prefs::HasKey("Level"));
    Prefs::SetInt("Level", 30);
    EXPECT_TRUE(Prefs::Save());
    // Saving while in memory must not reach the directory opened earlier: the file still says 12,
    // not 30.
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level", 0), 12);

    Prefs::Open(dir.path());
    EXPECT_EQ(Prefs::GetInt("Level", 0), 12);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("Language"));
    // The static store outlives this test, so it is detached from the temporary directory before
    // that goes out of scope.
    Prefs::OpenInMemory();
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string, because the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object. String literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirTest, FollowsXdgDataHomeOrFallsBackToTheHomeDirectory) {
    struct Case {
        const char* what;
        std::optional<std::string> xdg;
        std::filesystem::path expected;
    };
    // Only an absolute path is followed. Relative, empty and unset values all lead to the same
    // place under HOME.
    const Case cases[] = {
        {"absolute XDG_DATA_HOME", "/srv/data", "/srv/data/tensteps"},
        {"relative XDG_DATA_HOME is ignored", "data", "/home/player/.local/share/tensteps"},
        {"empty XDG_DATA_HOME", "", "/home/player/.local/share/tensteps"},
        {"no XDG_DATA_HOME", std::nullopt, "/home/player/.local/share/tensteps"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DefaultDataDir(), c.expected);
    }
}

}  // namespace
}  // namespace ts
