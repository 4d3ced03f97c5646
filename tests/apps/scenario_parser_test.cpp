/*
 * Checks the scenario language without running anything: how a line splits into words, how words
 * become typed arguments, and what is said about a faulty line. Texts go through
 * TokenizeScenarioLine or ParseScenario with the standard command table, and the tests look at the
 * steps or at the text of the ScenarioError. A step keeps its file and line, which is what later
 * messages are built on. The tables of cases double as a list of what each command accepts and
 * refuses.
 */
#include "apps/scenario/scenario_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/scenario/scenario_error.h"
#include "apps/scenario/scenario_tokens.h"
#include "apps/scenario/standard_commands.h"

namespace ts {
namespace {

// Gives the message of the error, or an empty string if the text parses, so that success can be
// expected in the same table as the faults.
std::string ParseError(const std::string& text) {
    try {
        ParseScenario(text, "t.scn", StandardScenarioCommands());
    } catch (const ScenarioError& e) {
        return e.what();
    }
    return "";
}

// A count other than one is recorded as a failure, but a step is still returned, so callers do not
// index an empty list.
ScenarioStep ParseOne(const std::string& line) {
    std::vector<ScenarioStep> steps = ParseScenario(line, "t.scn", StandardScenarioCommands());
    EXPECT_EQ(steps.size(), 1u) << line;
    return steps.empty() ? ScenarioStep{} : steps[0];
}

// A # starts a comment only where a word could start: "C#1" keeps it, and between quotes it is
// plain text. The quoted flag travels with each word because the parser needs it to tell 3 from
// "3". Empty quotes make a real word with no characters, not a missing one.
TEST(ScenarioTokens, SplitsWordsQuotesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
        std::vector<bool> quoted;
    };
    const Case cases[] = {
        {"tap  Cabinet\t", {"tap", "Cabinet"}, {false, false}},
        {"  # only a comment", {}, {}},
        {"wait 2.5 # half a beat", {"wait", "2.5"}, {false, false}},
        {R"(expect text Count "03 / 10")",
         {"expect", "text", "Count", "03 / 10"},
         {false, false, false, true}},
        {R"(expect log "a # is not a comment here")",
         {"expect", "log", "a # is not a comment here"},
         {false, false, true}},
        {R"(expect log "say \"hi\" \\ bye")",
         {"expect", "log", R"(say "hi" \ bye)"},
         {false, false, true}},
        {R"(pref set Name "")", {"pref", "set", "Name", ""}, {false, false, false, true}},
        {"tap C#1", {"tap", "C#1"}, {false, false}},
    };
    for (const Case& c : cases) {
        std::vector<ScenarioToken> tokens = TokenizeScenarioLine(c.line);
        // Stops the test on a mismatch, since the loop uses one index for all the lists.
        ASSERT_EQ(tokens.size(), c.words.size()) << c.line;
        for (size_t i = 0; i < tokens.size(); ++i) {
            EXPECT_EQ(tokens[i].text, c.words[i]) << c.line;
            EXPECT_EQ(tokens[i].quoted, c.quoted[i]) << c.line;
        }
    }
}

// In order: a quote left open, text right after a closing quote, a quote in the middle of a word,
// and an escape other than \" or \\. The tokenizer knows no file or line, so it throws
// std::invalid_argument, and the parser puts the place in front, as the last case of
// NamesTheLineAndTheFault shows.
TEST(ScenarioTokens, RejectsBrokenQuoting) {
    for (const char* line : {R"(expect log "open)", R"(expect log "a"b)", R"(tap ab"c")",
                             R"(expect log "bad \n escape")"})
        EXPECT_THROW(TokenizeScenarioLine(line), std::invalid_argument) << line;
}

// The command decides how its words are grouped and typed. Where a target is wanted, two numbers
// in a row become one Point, so "drag 1 2 3 4" has two arguments and "drag 100 200 Basket" has a
// point and a name. A clock offset keeps its spelling in text and its seconds in number: "+25h" is
// 25 * 3600 = 90000.
TEST(ScenarioParser, ReadsEveryCommandOfTheLanguage) {
    using A = ScenarioArg::Kind;
    struct Expected {
        A kind;
        std::string text;
        // Compared for Number arguments only; the other kinds leave it at 0.
        double number = 0;
    };
    struct Case {
        std::string line;
        std::string command;
        std::vector<Expected> args;
    };
    const Case cases[] = {
        {"pref set Level 3", "pref set", {{A::Text, "Level"}, {A::Number, "3", 3}}},
        {R"(pref set Language "Arabic")", "pref set", {{A::Text, "Language"}, {A::Text, "Arabic"}}},
        {"pref set Score -12", "pref set", {{A::Text, "Score"}, {A::Number, "-12", -12}}},
        {"scene GamePlay", "scene", {{A::Text, "GamePlay"}}},
        {R"(scene "Level Selection")", "scene", {{A::Text, "Level Selection"}}},
        {"wait 2.5", "wait", {{A::Number, "2.5", 2.5}}},
        {"wait 0", "wait", {{A::Number, "0", 0}}},
        {"frames 10", "frames", {{A::Number, "10", 10}}},
        {"tap Cabinet", "tap", {{A::Text, "Cabinet"}}},
        {"tap Room/Cabinet", "tap", {{A::Text, "Room/Cabinet"}}},
        {"tap 540 960", "tap", {{A::Point, "540 960"}}},
        {"drag Socks RopeDropZone", "drag", {{A::Text, "Socks"}, {A::Text, "RopeDropZone"}}},
        {"drag 100 200 Basket", "drag", {{A::Point, "100 200"}, {A::Text, "Basket"}}},
        {"drag Socks 10 20.5", "drag", {{A::Text, "Socks"}, {A::Point, "10 20.5"}}},
        {"drag 1 2 3 4", "drag", {{A::Point, "1 2"}, {A::Point, "3 4"}}},
        {"press Socks", "press", {{A::Text, "Socks"}}},
        {"move 300 400", "move", {{A::Point, "300 400"}}},
        {"release", "release", {}},
        {"click HintButton", "click", {{A::Text, "HintButton"}}},
        {"ads next fail", "ads next", {{A::Text, "fail"}}},
        {"net offline", "net", {{A::Text, "offline"}}},
        {"clock +25h", "clock", {{A::Number, "+25h", 25 * 3600}}},
        {"clock +30m", "clock", {{A::Number, "+30m", 30 * 60}}},
        {"clock +10s", "clock", {{A::Number, "+10s", 10}}},
        {"clock -2h", "clock", {{A::Number, "-2h", -2 * 3600}}},
        {"clock 1.5h", "clock", {{A::Number, "1.5h", 1.5 * 3600}}},
        {"expect active Door", "expect active", {{A::Text, "Door"}}},
        {"expect inactive /Hud/Panel", "expect inactive", {{A::Text, "/Hud/Panel"}}},
        {R"(expect text Count "03 / 10")",
         "expect text",
         {{A::Text, "Count"}, {A::Text, "03 / 10"}}},
        {"expect pref Level 4", "expect pref", {{A::Text, "Level"}, {A::Number, "4", 4}}},
        {"expect event lvl_0_comp", "expect event", {{A::Text, "lvl_0_comp"}}},
        {R"(expect log "Level_Complete")", "expect log", {{A::Text, "Level_Complete"}}},
        {"expect scene GamePlay", "expect scene", {{A::Text, "GamePlay"}}},
        {"snapshot out.png", "snapshot", {{A::Text, "out.png"}}},
        {"dump state.json", "dump", {{A::Text, "state.json"}}},
    };
    for (const Case& c : cases) {
        ScenarioStep step = ParseOne(c.line);
        EXPECT_EQ(step.command, c.command) << c.line;
        ASSERT_EQ(step.args.size(), c.args.size()) << c.line;
        for (size_t i = 0; i < c.args.size(); ++i) {
            EXPECT_EQ(step.args[i].kind, c.args[i].kind) << c.line << " arg " << i;
            EXPECT_EQ(step.args[i].text, c.args[i].text) << c.line << " arg " << i;
            if (c.args[i].kind == A::Number) {
                EXPECT_DOUBLE_EQ(step.args[i].number, c.args[i].number) << c.line;
            }
        }
    }
}

// Coordinates may have fractions and may be negative.
TEST(ScenarioParser, TargetPointsAreReadAsNumbers) {
    ScenarioStep step = ParseOne("drag 10.5 -20 300 400");
    ASSERT_EQ(step.args.size(), 2u);
    EXPECT_EQ(step.args[0].point, Vec2(10.5f, -20));
    EXPECT_EQ(step.args[1].point, Vec2(300, 400));
}

TEST(ScenarioParser, KeepsLineNumbersAcrossCommentsAndBlankLines) {
    std::vector<ScenarioStep> steps =
        ParseScenario("# start\n\nscene Sample\r\n   \nwait 1 # settle\ntap Box\n", "a.scn",
                      StandardScenarioCommands());
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].args[0].text, "Sample");
    EXPECT_EQ(steps[1].line, 5);
    EXPECT_EQ(steps[2].line, 6);
    EXPECT_EQ(steps[2].file, "a.scn");
}

TEST(ScenarioParser, NamesTheLineAndTheFault) {
    struct Case {
        std::string text;
        std::string message;
    };
    // A clock offset needs digits and a unit, while the sign may be left out: "25h" parses, but
    // "+25", "+h" and "+-2h" do not. As for its size, 876600 hours are a hundred years and pass.
    // 2562047 hours are 9223369200 seconds, just short of the 9223372036 that a signed 64-bit
    // count of nanoseconds can hold, and are refused. Quotes matter both ways: numbers and fixed
    // words such as offline must be bare, while the TEXT of an expectation must be quoted.
    const Case cases[] = {
        {"scene A\njump 3", "t.scn:2: unknown command \"jump\""},
        {"expect colour Box red", "t.scn:1: unknown command \"expect colour\" (expect takes: "},
        {"expect", "t.scn:1: expect needs one of: "},
        {"\"tap\" Box", "t.scn:1: a line starts with a command"},
        {"wait abc", "t.scn:1: bad number \"abc\" (usage: wait SECONDS)"},
        {"wait 2.5x", "t.scn:1: bad number \"2.5x\""},
        {"wait \"2\"", "t.scn:1: bad number \"2\" (numbers are written without quotes)"},
        {"wait -1", "t.scn:1: bad number \"-1\" (SECONDS cannot be negative)"},
        {"wait nan", "t.scn:1: bad number \"nan\""},
        {"frames 2.5", "t.scn:1: bad number \"2.5\" (N is a whole number, zero or more)"},
        {"frames -3", "t.scn:1: bad number \"-3\""},
        {"pref set Level three", "t.scn:1: bad number \"three\" (integers are bare, strings"},
        {"pref set Level 99999999999", "t.scn:1: bad number \"99999999999\""},
        {"wait", "t.scn:1: wrong number of arguments for wait: 0 (usage: wait SECONDS)"},
        {"wait 1 2", "t.scn:1: wrong number of arguments for wait: 2"},
        {"release now", "t.scn:1: wrong number of arguments for release: 1"},
        {"tap 1 2 3", "t.scn:1: wrong number of arguments for tap: 3"},
        {"drag A", "t.scn:1: wrong number of arguments for drag: 1"},
        {"tap 540 abc", "t.scn:1: bad number \"abc\" (usage: tap TARGET, where a target is"},
        {"tap Box Lid", "t.scn:1: unexpected \"Lid\""},
        {"ads next maybe", "t.scn:1: \"maybe\" is not one of reward|close|fail"},
        {"net \"offline\"", "t.scn:1: \"offline\" is not one of offline|online"},
        {"clock 25h", ""},
        {"clock +25", "t.scn:1: bad clock offset \"+25\""},
        {"clock +h", "t.scn:1: bad clock offset \"+h\""},
        {"clock +-2h", "t.scn:1: bad clock offset \"+-2h\""},
        // Past the clock's range these once overflowed it or stored a stamp centuries back.
        {"clock +876600h", ""},
        {"clock +2562047h", "t.scn:1: bad clock offset \"+2562047h\""},
        {"clock -1e300h", "t.scn:1: bad clock offset \"-1e300h\""},
        {"expect text Count 3", "t.scn:1: \"TEXT\" must be a quoted string, got 3"},
        {"expect log Level_Complete", "t.scn:1: \"TEXT\" must be a quoted string"},
        {"tap \"\"", "t.scn:1: TARGET is empty"},
        {"expect log \"open", "t.scn:1: unterminated quoted string"},
    };
    for (const Case& c : cases) {
        std::string error = ParseError(c.text);
        // An empty string is a prefix of any message, so the cases that must parse are compared
        // whole; the prefix test would pass them whatever was said.
        if (c.message.empty()) {
            EXPECT_EQ(error, "") << c.text;
        } else {
            EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << error;
        }
    }
}

TEST(ScenarioParser, ReportsEveryFaultyLineAtOnce) {
    std::string error = ParseError("wait x\nscene A\nhop\n");
    EXPECT_EQ(error,
              "t.scn:1: bad number \"x\" (usage: wait SECONDS)\n"
              "t.scn:3: unknown command \"hop\"");
}

TEST(ScenarioParser, ExtensionCommandsJoinTheLanguage) {
    ScenarioCommandTable table = StandardScenarioCommands();
    // Parsing needs only the name and the parameters, so the table entry can do without a handler
    // here.
    table.Add({"expect coins", {{{ScenarioParamKind::Count, "N", {}}}}, nullptr});
    std::vector<ScenarioStep> steps = ParseScenario("expect coins 30", "t.scn", table);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].command, "expect coins");
    EXPECT_EQ(steps[0].args[0].number, 30);
}

// A file that cannot be read gives the same type of error as a faulty line, so one catch serves
// both.
TEST(ScenarioParser, UnreadableFileIsAnError) {
    EXPECT_THROW(ParseScenarioFile("/nonexistent/dir/x.scn", StandardScenarioCommands()),
                 ScenarioError);
}

}  // namespace
}  // namespace ts
