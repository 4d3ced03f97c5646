/*
 * Exercises the hint panel: what a hint or the full answers cost, which hint lines then show, and
 * how a solved line looks. Start stores a wallet, loads the HUD, builds a level and opens the
 * panel; tests then press buttons through HintsManager and read back lines, labels, Prefs and
 * recorded events. Lines belong to the level but hang under the HUD's answers list, so both must
 * exist before a line is touched. HintVideo repeats the paid paths for each way a video can end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/hint_text.h"
#include "game/hud/level_hints.h"
#include "game/localization/arabic_shaper.h"
#include "hud_scene.h"

namespace ts {
namespace {

// The Window child carries the mask that MaskOn reads. The picture level has no such child, so
// calling MaskOn there would throw.
const char* const kTextLevel =
    R"({ "name": "Level", "scripts": [ { "type": "Level_Hints",
    "keyPreName": "l5_", "allHints": [ "", "", "" ] } ],
    "children": [ { "name": "Window", "mask": { "size": [2, 2] } } ] })";

const char* const kPictureLevel =
    R"({ "name": "Level", "scripts": [ { "type": "Level_Hints",
    "keyPreName": "l5_", "isPicsBased": true, "allHints": [ "", "", "" ],
    "allHintsSprites": [ "1F431", "1F436", "1F42D" ] } ] })";

class HintPanel : public HudScene {
  protected:
    // The HUD with `wallet` hints owned and a level of three hint lines, the hint panel open.
    void Start(int wallet, const char* level = kTextLevel,
               const std::string& language = "English") {
        // SetUp wipes Prefs, so the wallet is written after it and before LoadHud, which lets the
        // HUD start with this number.
        Prefs::SetInt("Hints", wallet);
        LoadHud(0, language);
        BuildLevel(level);
        // Active() asks for activity in the whole hierarchy, so the buttons below this panel can
        // read as active only while it is open.
        Object("/Hud/HintPanel").SetActive(true);
        Hints().HintBtnStatus();
        // Drops the events and sounds of loading, so that a test's next Take call returns only
        // what the test itself caused.
        TakeDesignEvents();
        TakeSounds();
    }
    HintText& Line(int index) {
        // Needs the level built first; at() throws when the level made fewer lines than the index
        // asks for.
        return *Object("/Level").GetComponent<Level_Hints>()->myAllHints.at(index);
    }
    // Which lines are on screen, in order.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        // Looks at exactly three lines, the number both level texts above define. Being active in
        // the hierarchy also requires the answers panel around the list to be open, so a closed
        // panel makes all three false.
        for (int i = 0; i < 3; ++i) shown.push_back(Line(i).object().activeInHierarchy());
        return shown;
    }
    static int Wallet() { return Prefs::GetInt("Hints", 0); }
    // The same text must stand in the panel and on the HUD itself. Label reads the text of
    // inactive objects too, so this also works after the panel has closed.
    void ExpectWalletShown(const std::string& text) {
        EXPECT_EQ(Label("/Hud/HintPanel/Count"), text);
        EXPECT_EQ(Label("/Hud/Wallet"), text);
    }
    RectTransform& List() {
        return *dynamic_cast<RectTransform*>(&Object("/Hud/AnswersPanel/List/Content").transform());
    }
    bool MaskOn() { return Object("/Level/Window").GetComponent<SpriteMask>()->enabled(); }
};

TEST_F(HintPanel, TheLevelBuildsOneHiddenLinePerStepUnderTheList) {
    Start(0);
    Level_Hints& level = *Object("/Level").GetComponent<Level_Hints>();
    ASSERT_EQ(level.myAllHints.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Keys are the level's prefix plus a number counted from one, so index 0 gets "l5_1" and
        // index 2 gets "l5_3".
        EXPECT_EQ(Line(i).myKey, "l5_" + std::to_string(i + 1));
        EXPECT_EQ(Line(i).hintNumber, i + 1);
        EXPECT_FALSE(Line(i).object().activeSelf());
        EXPECT_EQ(Line(i).transform().parent(), &List());
    }
    // Building the level must also make it the manager's current one, since the hint buttons act
    // on that level's lines.
    EXPECT_EQ(Hints().currentLevelHints.get(), &level);
}

TEST_F(HintPanel, TheWalletIsStoredAndShownEverywhere) {
    Start(0);
    ExpectWalletShown("x0");
    Hints().AddHints(3);
    EXPECT_EQ(Wallet(), 3);
    ExpectWalletShown("x3");
    Hints().SubttractHints(1);
    EXPECT_EQ(Wallet(), 2);
    ExpectWalletShown("x2");
}

TEST_F(HintPanel, TheHintButtonFollowsTheWalletUnlessAHintIsOpen) {
    struct Case {
        int wallet;
        bool promptOpen;
        bool answersOpen;
        bool bulb;
        bool video;
    };
    Start(0);
    // A negative wallet counts as empty and offers the video. An open prompt hides both buttons
    // even with 3 hints owned, and open answers hide the video button even with none.
    for (Case c : {Case{0, false, false, false, true},
                   {1, false, false, true, false},
                   {-2, false, false, false, true},
                   {3, true, false, false, false},
                   {0, false, true, false, false}}) {
        Prefs::SetInt("Hints", c.wallet);
        Hints().isPromptOpen = c.promptOpen;
        Hints().isAnsweredOpen = c.answersOpen;
        Hints().HintBtnStatus();
        EXPECT_EQ(Active("/Hud/HintPanel/Bulb"), c.bulb) << c.wallet;
        EXPECT_EQ(Active("/Hud/HintPanel/Video"), c.video) << c.wallet;
    }
}

TEST_F(HintPanel, AHintFromTheWalletShowsTheFirstUnsolvedLine) {
    Start(1);
    ASSERT_TRUE(Active("/Hud/HintPanel/Bulb"));
    // Scrolls the list away first, so the check for {0, 0} below proves that showing a hint brings
    // it back to the top.
    List().anchoredPosition = {0, 500};
    Hints().GetSingleHint();
    EXPECT_EQ(Wallet(), 0);
    ExpectWalletShown("x0");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Line(0).myText->text, "Tap the ladder");
    EXPECT_TRUE(Hints().isPromptOpen);
    EXPECT_TRUE(Line(0).isCurrentPrompt);
    EXPECT_TRUE(Active("/Hud/AnswersPanel"));
    EXPECT_FALSE(Object("/Hud/HintPanel").activeSelf());
    // Uses activeSelf because the closed panel above would make Active() false whatever the bulb's
    // own state is.
    EXPECT_FALSE(Object("/Hud/HintPanel/Bulb").activeSelf());
    EXPECT_EQ(List().anchoredPosition, (Vec2{0, 0}));
    // The number in the event is the stored "Level" value, which Start sets to 0.
    EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"lvl_0_hint_used"});
    Frames(1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Hint Chime"});
}

// Of the two hints the first press spends one. The second press finds that prompt still open, so
// it only reopens the panel and the wallet stays at 1.
TEST_F(HintPanel, AnOpenPromptIsShownAgainForFree) {
    Start(2);
    Hints().GetSingleHint();
    Object("/Hud/AnswersPanel").SetActive(false);
    Hints().GetSingleHint();
    EXPECT_EQ(Wallet(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(HintPanel, LinesSolvedUnrevealedAreSkipped) {
    Start(1);
    Line(0).ShowCompleted();
    Hints().GetSingleHint();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Line(1).isCurrentPrompt);
}

TEST_F(HintPanel, SolvingThePromptBringsBackTheBulbThatThenAsksForAVideo) {
    Start(1);
    Hints().GetSingleHint();
    // Puts the panels back as they were before the hint. Without closing the answers panel, the
    // check after the closed video could not tell whether that press had opened it.
    Object("/Hud/AnswersPanel").SetActive(false);
    Object("/Hud/HintPanel").SetActive(true);
    Line(0).ShowCompleted();
    EXPECT_FALSE(Hints().isPromptOpen);
    EXPECT_FALSE(Line(0).isCurrentPrompt);
    EXPECT_TRUE(Active("/Hud/HintPanel/Bulb")) << "the bulb, though the wallet is empty";

    // The bulb is on show but the wallet holds 0, so pressing it asks for a video; one closed
    // early must give nothing and open nothing.
    NextVideo(VideoEnding::Close);
    Hints().GetSingleHint();
    LetVideoEnd();
    EXPECT_EQ(Wallet(), 0);
    EXPECT_FALSE(Active("/Hud/AnswersPanel"));

    NextVideo(VideoEnding::Reward);
    Hints().GetSingleHint();
    LetVideoEnd();
    // The reward adds 3 hints and the line shown at once uses one: 0 + 3 - 1 = 2.
    EXPECT_EQ(Wallet(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(HintPanel, WithEverySolvedNothingIsSpentAndTheSolvedListShows) {
    Start(1);
    for (int i = 0; i < 3; ++i) Line(i).ShowCompleted();
    Hints().GetSingleHint();
    // Had the press asked for a video, these frames would let it end, so a reward or an event
    // would show in the checks below.
    LetVideoEnd();
    EXPECT_EQ(Wallet(), 1);
    EXPECT_FALSE(Hints().isPromptOpen);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(TakeDesignEvents().empty());
}

enum class Video { Watched, Closed, Failed, NoService };

// Each TEST_P on this fixture runs once per Video value, with expectations written in terms of
// watched(): three of the four endings must leave things as they were.
class HintVideo : public HintPanel, public ::testing::WithParamInterface<Video> {
  protected:
    // Asks for a video that ends as the parameter says.
    void Watch(void (HintsManager::*press)()) {
        // Here the object behind the video service is removed altogether, which differs from a
        // service that is present and reports a failure. The press must cope with both.
        if (GetParam() == Video::NoService)
            engine().Destroy(Object("/Ads"));
        else if (GetParam() == Video::Closed)
            NextVideo(VideoEnding::Close);
        else if (GetParam() == Video::Failed)
            NextVideo(VideoEnding::Fail);
        else
            NextVideo(VideoEnding::Reward);
        (Hints().*press)();
        LetVideoEnd();
        // Leaves extra frames after the ending, so that a late change would be caught by the
        // checks that follow.
        Frames(10);
    }
    bool watched() const { return GetParam() == Video::Watched; }

    // Compares against the wallet as it was before the press, because answers are paid for with a
    // video and never with hints. After a missed video the bulb must still match the wallet: shown
    // with 4 hints, hidden with 0.
    void ExpectAnswersBoughtWithAVideo() {
        int wallet = Wallet();
        Watch(&HintsManager::GetAnswers);
        EXPECT_EQ(Wallet(), wallet);
        EXPECT_EQ(Hints().isAnsweredOpen, watched());
        EXPECT_EQ(Shown(), (std::vector<bool>{watched(), watched(), watched()}));
        EXPECT_EQ(MaskOn(), !watched());
        EXPECT_EQ(Active("/Hud/HintPanel/Answers"), !watched());
        EXPECT_EQ(Active("/Hud/HintPanel/Bulb"), !watched() && wallet > 0);
        EXPECT_EQ(Active("/Hud/AnswersPanel"), watched());
        EXPECT_EQ(TakeDesignEvents(), watched() ? std::vector<std::string>{"lvl_0_answers_used"}
                                                : std::vector<std::string>{});
        // After a watched video the mask is off and this turns it on again; after a missed one it
        // is already on and must stay so.
        Hints().OnMask();
        EXPECT_TRUE(MaskOn());
    }
};

TEST_P(HintVideo, AnEmptyWalletBuysThreeHintsWithAVideoShowingOne) {
    Start(0);
    ASSERT_TRUE(Active("/Hud/HintPanel/Video"));
    Watch(&HintsManager::GetSingleHint);
    // A watched video pays 3 and the first line costs 1, leaving 2; the other endings leave 0.
    EXPECT_EQ(Wallet(), watched() ? 2 : 0);
    ExpectWalletShown(watched() ? "x2" : "x0");
    EXPECT_EQ(Shown(), (std::vector<bool>{watched(), false, false}));
    EXPECT_EQ(Hints().isPromptOpen, watched());
    EXPECT_EQ(Line(0).isCurrentPrompt, watched());
    EXPECT_EQ(Active("/Hud/AnswersPanel"), watched());
    EXPECT_EQ(TakeDesignEvents(),
              watched() ? std::vector<std::string>{"lvl_0_hint_used"} : std::vector<std::string>{});
}

TEST_P(HintVideo, TheAnswersCostAVideoWithAnEmptyWallet) {
    Start(0);
    ExpectAnswersBoughtWithAVideo();
}

// Owning 4 hints must not change the price: the video is still needed and all 4 remain.
TEST_P(HintVideo, TheAnswersCostAVideoWithHintsInTheWallet) {
    Start(4);
    ExpectAnswersBoughtWithAVideo();
}

INSTANTIATE_TEST_SUITE_P(Endings, HintVideo,
                         ::testing::Values(Video::Watched, Video::Closed, Video::Failed,
                                           Video::NoService),
                         [](const ::testing::TestParamInfo<Video>& info) {
                             switch (info.param) {
                                 case Video::Watched:
                                     return "Watched";
                                 case Video::Closed:
                                     return "Closed";
                                 case Video::Failed:
                                     return "Failed";
                                 case Video::NoService:
                                     return "NoService";
                             }
                             // Covers a value outside the enum, so that the lambda returns on
                             // every path.
                             return "";
                         });

TEST_F(HintPanel, OpenAnswersAreShownAgainForFree) {
    Start(0);
    NextVideo(VideoEnding::Reward);
    Hints().GetAnswers();
    LetVideoEnd();
    ASSERT_TRUE(Hints().isAnsweredOpen);
    Object("/Hud/AnswersPanel").SetActive(false);
    // Puts the mask back, so the MaskOn check below shows that reopening the answers lifts it
    // again.
    Hints().OnMask();
    // If the second press did ask for a video, this ending would keep the answers closed and the
    // test would fail.
    NextVideo(VideoEnding::Close);
    Hints().GetAnswers();
    EXPECT_TRUE(Active("/Hud/AnswersPanel"));
    EXPECT_FALSE(MaskOn());
    Hints().GetSingleHint();
    EXPECT_EQ(Wallet(), 0) << "with the answers open a hint is free and asks for no video";
    EXPECT_TRUE(Active("/Hud/AnswersPanel"));
}

TEST_F(HintPanel, ACompletedTextLineCarriesTheGreenTag) {
    Start(0);
    Line(1).ShowCompleted();
    // Opens the answers directly, with no video to wait for, and fills in the text of every line.
    Hints()._GetAnswers();
    Text& first = *Line(0).myText;
    Text& second = *Line(1).myText;
    EXPECT_EQ(first.text, "Tap the ladder");
    EXPECT_EQ(second.text, "Drag the fish <color=#4CAF50>(completed)</color>");
    EXPECT_EQ(second.alignment, TextAlignment::Left);
    EXPECT_FALSE(Line(1).myImage->enabled());
}

TEST_F(HintPanel, InArabicTheTagComesFirstAndTheLineIsRightAligned) {
    Start(0, kTextLevel, "Arabic");
    Line(1).ShowCompleted();
    Hints()._GetAnswers();
    Text& second = *Line(1).myText;
    // The tag, with its leading space, comes before the line's text. Only the words pass through
    // ShapeArabic; the brackets and colour markup stay outside it.
    EXPECT_EQ(second.text,
              " <color=#4CAF50>(" + ShapeArabic("تم") + ")</color>" + ShapeArabic("اسحب السمكة"));
    EXPECT_EQ(second.alignment, TextAlignment::Right);
}

TEST_F(HintPanel, ALineOnScreenShowsItsTagAsSoonAsItsStepIsSolved) {
    Start(0);
    Hints()._GetAnswers();
    // Nothing refreshes the list between this call and the check, so ShowCompleted itself must
    // rewrite a line that is already visible.
    Line(2).ShowCompleted();
    EXPECT_EQ(Line(2).myText->text, "Open the window <color=#4CAF50>(completed)</color>");
}

TEST_F(HintPanel, APictureLineShowsItsPictureAndItsMarkWhenSolved) {
    Start(0, kPictureLevel);
    Line(0).ShowCompleted();
    Hints()._GetAnswers();
    for (int i = 0; i < 3; ++i) {
        HintText& line = Line(i);
        EXPECT_EQ(line.myText->text, "");
        EXPECT_TRUE(line.myImage->enabled());
        EXPECT_EQ(line.myImage->transform().localScale(), (Vec3{0.3f, 0.3f, 0.3f}));
        auto& area = dynamic_cast<RectTransform&>(line.myText->transform());
        EXPECT_FLOAT_EQ(area.sizeDelta.x, 900);
        EXPECT_FLOAT_EQ(area.sizeDelta.y, 300);
        EXPECT_EQ(line.myCompeleteImage->activeSelf(), i == 0) << i;
    }
    EXPECT_EQ(Line(1).myImage->sprite.emoji, "1F436");
}

}  // namespace
}  // namespace ts
