/*
 * Plays the level's scenes as timed sequences. The public handlers start a sequence and return at
 * once; most fill an Exposure with what to show, hide, play and send away, and hand it to the one
 * shared ExposureStep, while the window and the dustbin have sequences of their own. ExposureStep
 * and WindowStep wait on isStepInProgress, take it, and give it back through EndStep, which also
 * updates the bar and tests for the win. Describe publishes the handlers by name so that scene
 * events can reach them.
 */
#include "game/levels/level03/level_3.h"

#include <utility>

#include "engine/core/describe.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/level_sound.h"
#include "game/core/object_groups.h"
#include "game/levels/level03/level_3_bride.h"

namespace ts {

namespace {

// A step that comes while another runs looks again this often.
constexpr double kStepPollSeconds = 0.1;
constexpr float kSockFall = -1.5f;

}  // namespace

// Null entries are skipped. OnMove only starts a tween, so the whole group sets off together and
// the caller goes on without waiting for anyone to arrive.
void Level_3::SendAway(const std::vector<Ref<Level_3_Bride>>& brides) {
    for (const Ref<Level_3_Bride>& bride : brides)
        if (bride) bride->OnMove();
}

// The step is taken by value because the sequence outlives the handler that built it: the
// coroutine keeps its own copy of the lists across every wait. Only brides is a pointer, and it
// points at a member of the level, not at a temporary. Counted from the end of the queue wait, the
// brides leave at 1 s and the scene closes at 2 s.
Sequence Level_3::ExposureStep(Exposure step) {
    co_await WaitWhile([this] { return isStepInProgress; }, kStepPollSeconds);
    // Nothing suspends this sequence between seeing the flag clear and taking it, so keep this
    // line directly after the wait.
    isStepInProgress = true;
    // Counting comes after the wait, so a step that is still queued does not add to the total yet.
    CountStep();
    // Showing comes before hiding here, so an object named in both start lists ends up hidden.
    SetAllActive(step.startShown, true);
    SetAllActive(step.startHidden, false);
    PlayLevelSound(step.sound);
    PlayLevelSound(Message);
    co_await Wait(0.5);
    co_await Wait(0.5);
    SendAway(*step.brides);
    PlayLevelSound(BridesOut);
    co_await Wait(1);
    // The order is reversed at the end: hiding comes first, so an object named in both end lists
    // stays visible.
    SetAllActive(step.endHidden, false);
    SetAllActive(step.endShown, true);
    // Level_3_Object::Accepts reads this flag for the wallet, so a wallet drop is refused until
    // the phone scene has played through, about 2 s after it began.
    if (step.phoneStep) isPhoneSTepComp = true;
    EndStep();
}

// Every bride changes picture when the window opens, but only those in bridesToMoveOnWindowStep
// walk out. This sequence turns openWindow off at its end and never on, so whatever starts it has
// to show the open window.
Sequence Level_3::WindowStep() {
    co_await WaitWhile([this] { return isStepInProgress; }, kStepPollSeconds);
    isStepInProgress = true;
    PlayLevelSound(WindowClip);
    for (const Ref<Level_3_Bride>& bride : allBrides)
        if (bride) bride->OnWindowOpen();
    SetAllActive({windowDialogText, dialogObj}, true);
    PlayLevelSound(Message);
    co_await Wait(1);
    PlayLevelSound(BridesOut);
    // The count rises 1 s into this scene, not straight after the flag is taken as in
    // ExposureStep.
    CountStep();
    SendAway(bridesToMoveOnWindowStep);
    // The leaving brides are already walking during this second; at kWalkSpeed 3 they cover about
    // 3 units before their plain picture returns.
    co_await Wait(1);
    for (const Ref<Level_3_Bride>& bride : allBrides)
        if (bride) bride->OnWindowClose();
    SetAllActive({dialogObj, openWindow, windowDialogText}, false);
    EndStep();
}

// The sock drops for 0.5 s, the bin then moves for 1 s, and the second bin object takes its place.
// CountStep is not called, so the scene adds nothing to the progress.
Sequence Level_3::DustbinSocks() {
    PlayLevelSound(dustbinClip);
    if (dutbin_1_sock) {
        dutbin_1_sock->SetActive(true);
        // Relative makes kSockFall an offset from the starting height: a sock at y = 2 comes to
        // rest at y = 0.5.
        Tweens::MoveY(dutbin_1_sock->transform(), kSockFall, 0.5f).Relative();
    }
    co_await Wait(0.5);
    // Both objects are needed, since dutbin_2 supplies the position and rotation that dutbin_1
    // moves to. If one is missing the movement is skipped, but the waits below still run.
    if (dutbin_1 && dutbin_2) {
        Transform& bin = dutbin_1->transform();
        Tweens::Move(bin, dutbin_2->transform().position(), 1).Ease(Ease::Linear);
        Tweens::Rotate(bin, dutbin_2->transform().rotation(), 1).Ease(Ease::Linear);
    }
    co_await Wait(1);
    // The tweens last exactly as long as the wait above, so dutbin_1 has reached the pose of
    // dutbin_2 when the two are swapped and the change does not show as a jump.
    SetAllActive({dutbin_2}, true);
    SetAllActive({dutbin_1}, false);
    co_await Wait(0.05);
    EndStep();
}

void Level_3::BridesOnWind() {
    StartSequence(WindowStep());
}

// The hand with the phone stands in for the simple hand until the scene closes. The last value,
// true, marks this as the phone step, the one that opens the way for the wallet.
void Level_3::onPhonePlaced() {
    StartSequence(ExposureStep({{phoneObjReveal, phoneDialogText, phoneHand, dialogObj},
                                {simpleHand},
                                phoneClip,
                                &bridesToMoveOnPhoneStep,
                                {dialogObj, phoneObjReveal, phoneDialogText, phoneHand},
                                {simpleHand},
                                true}));
}

void Level_3::onShoesRemoved() {
    StartSequence(ExposureStep({{shoesDialogText, dialogObj, shortMan},
                                {simpleMan},
                                ShoesClip,
                                &bridesToMoveOnShoesStep,
                                {dialogObj, shoesDialogText, shortMan},
                                {simpleMan}}));
}

// This step has no clip of its own and passes nullptr as its sound; Message still follows in
// ExposureStep.
void Level_3::onWalletPlaced() {
    StartSequence(ExposureStep({{walletDialogText, dialogObj, poorMan},
                                {simpleMan},
                                nullptr,
                                &bridesToMoveOnWalletStep,
                                {dialogObj, walletDialogText, poorMan},
                                {simpleMan}}));
}

// The end lists leave out both cakes on purpose of the lasting change: rotenCake stays visible and
// simpleCake stays hidden after the bubble closes.
void Level_3::onSocksPlaced() {
    StartSequence(ExposureStep({{socksDialogText, dialogObj, rotenCake},
                                {simpleCake},
                                RottenClip,
                                &bridesToMoveOnSocksStep,
                                {dialogObj, socksDialogText},
                                {}}));
}

void Level_3::onSocksPlaced_1() {
    StartSequence(DustbinSocks());
}

void Level_3::onCakePlaced() {
    StartSequence(ExposureStep({{cakeDialogText, dialogObj, smelledMan},
                                {simpleMan},
                                FartClip,
                                &bridesToMoveOncakeStep,
                                {dialogObj, cakeDialogText, smelledMan},
                                {simpleMan}}));
}

// Nothing is replaced here, so startHidden and endShown are empty and the revealed object simply
// appears and goes again.
void Level_3::onBroomPlaced() {
    StartSequence(ExposureStep({{broomDialogText, dialogObj, broomRevealObj},
                                {},
                                BroomClip,
                                &bridesToMoveOnBroomStep,
                                {dialogObj, broomDialogText, broomRevealObj},
                                {}}));
}

void Level_3::onPhotoPlaced() {
    StartSequence(ExposureStep({{photoDialogText, dialogObj, photoRevealObj},
                                {},
                                nullptr,
                                &bridesToMoveOnphotoStep,
                                {dialogObj, photoDialogText, photoRevealObj},
                                {}}));
}

void Level_3::VaseSound() {
    PlayLevelSound(VaseClip);
}

// The wait passed in is ignored, which is why the parameter has no name.
void Level_3::OnFail(float) {
    FailAtOnce();
}

// Once play has ended this returns before touching anything, so a late scene neither moves the bar
// nor tests the win again, and it leaves isStepInProgress as it was.
void Level_3::EndStep() {
    if (!IsPlaying()) return;
    ShowProgress();
    CheckWinCondition();
    isStepInProgress = false;
}

// The bride changes first, the man's first pose follows at 0.5 s, the second at 1.5 s, and ShowWin
// is called at 2.5 s.
Sequence Level_3::onWin() {
    if (finalBride) finalBride->OnFinal();
    co_await Wait(0.5);
    // The ordinary man and his shoes go in the same moment as the first pose appears, so the two
    // figures are not seen together.
    SetAllActive({shoes, simpleMan}, false);
    SetAllActive({finalPose_1}, true);
    co_await Wait(1);
    PlayLevelSound(SurprisedClip);
    // The second pose is shown before the first is hidden, with no wait between, so there is no
    // gap without a figure.
    SetAllActive({finalPose_2}, true);
    SetAllActive({finalPose_1}, false);
    co_await Wait(1);
    ShowWin(1);
}

// The base class describes its own members first. The strings are separate from the C++ names, so
// renaming a member does not rename its entry. isStepInProgress and isPhoneSTepComp are left out:
// they are running state that starts false.
void Level_3::Describe(Describer<Level_3>& d) {
    LevelScript::Describe(d);
    d.Field("cakeLayer", &Level_3::cakeLayer)
        .Field("dustbinLayer", &Level_3::dustbinLayer)
        .Field("allBrides", &Level_3::allBrides)
        .Field("dialogObj", &Level_3::dialogObj)
        .Field("finalBride", &Level_3::finalBride)
        .Field("finalPose_1", &Level_3::finalPose_1)
        .Field("finalPose_2", &Level_3::finalPose_2)
        .Field("shoes", &Level_3::shoes)
        .Field("openWindow", &Level_3::openWindow)
        .Field("simpleMan", &Level_3::simpleMan)
        .Field("shortMan", &Level_3::shortMan)
        .Field("poorMan", &Level_3::poorMan)
        .Field("smelledMan", &Level_3::smelledMan)
        .Field("simpleHand", &Level_3::simpleHand)
        .Field("phoneHand", &Level_3::phoneHand)
        .Field("phoneObjReveal", &Level_3::phoneObjReveal)
        .Field("broomRevealObj", &Level_3::broomRevealObj)
        .Field("photoRevealObj", &Level_3::photoRevealObj)
        .Field("simpleCake", &Level_3::simpleCake)
        .Field("rotenCake", &Level_3::rotenCake)
        .Field("dutbin_1", &Level_3::dutbin_1)
        .Field("dutbin_2", &Level_3::dutbin_2)
        .Field("dutbin_1_sock", &Level_3::dutbin_1_sock)
        .Field("windowDialogText", &Level_3::windowDialogText)
        .Field("phoneDialogText", &Level_3::phoneDialogText)
        .Field("shoesDialogText", &Level_3::shoesDialogText)
        .Field("walletDialogText", &Level_3::walletDialogText)
        .Field("socksDialogText", &Level_3::socksDialogText)
        .Field("cakeDialogText", &Level_3::cakeDialogText)
        .Field("broomDialogText", &Level_3::broomDialogText)
        .Field("photoDialogText", &Level_3::photoDialogText)
        .Field("bridesToMoveOnWindowStep", &Level_3::bridesToMoveOnWindowStep)
        .Field("bridesToMoveOnPhoneStep", &Level_3::bridesToMoveOnPhoneStep)
        .Field("bridesToMoveOnShoesStep", &Level_3::bridesToMoveOnShoesStep)
        .Field("bridesToMoveOnWalletStep", &Level_3::bridesToMoveOnWalletStep)
        .Field("bridesToMoveOnSocksStep", &Level_3::bridesToMoveOnSocksStep)
        .Field("bridesToMoveOncakeStep", &Level_3::bridesToMoveOncakeStep)
        .Field("bridesToMoveOnBroomStep", &Level_3::bridesToMoveOnBroomStep)
        .Field("bridesToMoveOnphotoStep", &Level_3::bridesToMoveOnphotoStep)
        .Field("BridesOut", &Level_3::BridesOut)
        .Field("Message", &Level_3::Message)
        .Field("WindowClip", &Level_3::WindowClip)
        .Field("phoneClip", &Level_3::phoneClip)
        .Field("ShoesClip", &Level_3::ShoesClip)
        .Field("RottenClip", &Level_3::RottenClip)
        .Field("FartClip", &Level_3::FartClip)
        .Field("BroomClip", &Level_3::BroomClip)
        .Field("dustbinClip", &Level_3::dustbinClip)
        .Field("VaseClip", &Level_3::VaseClip)
        .Field("SurprisedClip", &Level_3::SurprisedClip)
        .Method("BridesOnWind", &Level_3::BridesOnWind)
        .Method("onPhonePlaced", &Level_3::onPhonePlaced)
        .Method("onShoesRemoved", &Level_3::onShoesRemoved)
        .Method("onWalletPlaced", &Level_3::onWalletPlaced)
        .Method("onSocksPlaced", &Level_3::onSocksPlaced)
        .Method("onSocksPlaced_1", &Level_3::onSocksPlaced_1)
        .Method("onCakePlaced", &Level_3::onCakePlaced)
        .Method("onBroomPlaced", &Level_3::onBroomPlaced)
        .Method("onPhotoPlaced", &Level_3::onPhotoPlaced)
        .Method("VaseSound", &Level_3::VaseSound);
}

}  // namespace ts
