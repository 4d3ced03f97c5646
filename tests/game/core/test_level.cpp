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

void TestLevel::OnUpdate() {
    if (isWin || isDeath) return;
    TickIdleHelp();
    TapEffect();
}

void TestLevel::Describe(Describer<TestLevel>& d) {
    LevelScript::Describe(d);
    LevelScript::DescribeIdleHelp(d);
    d.Method("OnFail", &TestLevel::OnFail);
}

bool TestItem::Accepts(const RaycastHit2D& hit) const {
    const TestSpot* spot = PanelOn<TestSpot>(hit);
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
    return !LevelIsBusy();
}

void TestTap::Describe(Describer<TestTap>& d) {
    TapTarget::Describe(d);
}

void RegisterContractTestTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    if (registry.Find("TestLevel")) return;
    registry.Register<TestLevel>("TestLevel");
    registry.Register<TestItem>("TestItem");
    registry.Register<TestSpot>("TestSpot");
    registry.Register<TestTap>("TestTap");
}

}  // namespace ts
