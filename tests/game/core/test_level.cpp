/*
 * Small levels, items and targets that exercise the level kit from the tests. An accepted drop on
 * TestItem counts a step on its level, and TestLevel writes the hooks it receives into heard, so a
 * test can check their order. RegisterContractTestTypes makes the types known to the registry by
 * name.
 */
#include "test_level.h"

#include "engine/core/describe.h"
#include "game/core/level_sound.h"

namespace ts {

namespace {
constexpr float kIdleHelpSeconds = 5;
constexpr float kOffDelay = 0.05f;
}  // namespace

void TestLevel::OnFirstFrame() {
    LevelScript::OnFirstFrame();
    StartIdleHelp(kIdleHelpSeconds);
}

void TestLevel::Describe(Describer<TestLevel>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
}

void TestLevel::OnStepCounted() {
    heard.push_back("counted " + std::to_string(totalSteps));
}

void TestLevel::OnGoalNotReached() {
    heard.push_back("short of the goal");
}

void TestLevel::BeforeWin() {
    // The text captures the state at the moment of the hook: with both flags set it reads "before
    // the win, won, countdown told".
    heard.push_back(std::string("before the win") + (isWin ? ", won" : "") +
                    (_Timer->isLevelFinished ? ", countdown told" : ""));
}

PieceLevel::PieceLevel() {
    // Member initialisers run before this body, so totalPieces is already 3 here.
    CountStepsWith(pieces, totalPieces);
    logsWin = false;
}

void PieceLevel::Describe(Describer<PieceLevel>& d) {
    LevelScript::Describe(d);
}

bool TestItem::Accepts(const RaycastHit2D& hit) const {
    const TestSpot* spot = PanelOn<TestSpot>(hit);
    // A TestSpot decides by the item's id; any other hit is left to the base rule.
    return spot ? spot->Accepts(id) : DraggableItemBase::Accepts(hit);
}

void TestItem::OnDropAccepted(const RaycastHit2D&) {
    isPlaced = true;
    level->StepCompleted();
    ReportHintStep(myHintNumberValue);
    PlayLevelSound(level->DragEndSuccess);
    Invoke("Off", kOffDelay);
}

void TestItem::Describe(Describer<TestItem>& d) {
    DraggableItem::Describe(d);
    d.Field("id", &TestItem::id);
}

void TestSpot::Describe(Describer<TestSpot>& d) {
    DropTarget::Describe(d);
}

bool TestTap::LevelAllows() const {
    return !level->IsBusy();
}

void TestTap::Describe(Describer<TestTap>& d) {
    TapTarget::Describe(d);
}

void TestTapAtOnce::Describe(Describer<TestTapAtOnce>& d) {
    TapTarget::Describe(d);
}

void RegisterContractTestTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // TestLevel stands for the whole group, so repeated calls from several suites register nothing
    // twice.
    if (registry.Find("TestLevel")) return;
    registry.Register<TestLevel>("TestLevel");
    registry.Register<PieceLevel>("PieceLevel");
    registry.Register<TestItem>("TestItem");
    registry.Register<TestSpot>("TestSpot");
    registry.Register<TestTap>("TestTap");
    registry.Register<TestTapAtOnce>("TestTapAtOnce");
}

}  // namespace ts
