/*
 * Checks when a script is told that the children of its object changed, and which children it sees
 * at that moment. Two watched parents, the tray and the shelf, trade the children A and B, and
 * each watcher records every call. Moves and creation are reported inside the call that makes
 * them, while a destroyed child is reported only when the engine steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"

namespace ts {
namespace {

// Counts the hook, and what the children were when it came.
class ChildWatcher : public Script {
  public:
    int calls = 0;
    std::vector<std::string> seen;
    void OnChildrenChanged() override {
        ++calls;
        std::string names;
        // Joins the names in sibling order, so "AB" and "BA" tell a reorder apart.
        for (Transform* child : transform().children()) names += child->object().name();
        seen.push_back(names);
    }
};

class ChildrenChangedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tray = &engine.CreateObject("Tray").AddComponent<ChildWatcher>();
        shelf = &engine.CreateObject("Shelf").AddComponent<ChildWatcher>();
        a = &engine.CreateObject("A", &tray->transform()).transform();
        b = &engine.CreateObject("B", &tray->transform()).transform();
        engine.Step(1.0 / 60);
        // Creating A and B under the tray already triggers the hook, so counting starts afresh
        // once the setup has settled.
        tray->calls = shelf->calls = 0;
        tray->seen.clear();
    }
    Engine engine;
    ChildWatcher* tray = nullptr;
    ChildWatcher* shelf = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
};

TEST_F(ChildrenChangedTest, MovingAChildInOutOrAroundTellsEachParentOnce) {
    a->SetParent(&shelf->transform());
    EXPECT_EQ(tray->calls, 1);
    EXPECT_EQ(shelf->calls, 1);
    EXPECT_EQ(tray->seen.back(), "B") << "the child is gone when the old parent hears of it";
    a->SetParent(&tray->transform(), false);
    // A returning child is put at the end, behind B.
    EXPECT_EQ(tray->seen.back(), "BA");
    a->SetSiblingIndex(0);
    EXPECT_EQ(tray->seen.back(), "AB");
    // The tray heard A leave, return and change places; the shelf heard it arrive and leave.
    EXPECT_EQ(tray->calls, 3);
    EXPECT_EQ(shelf->calls, 2);
    a->SetParent(&tray->transform());  // already its parent: nothing changes
    EXPECT_EQ(tray->calls, 3);
}

TEST_F(ChildrenChangedTest, ActivatingOrDeactivatingAChildIsNoChange) {
    a->object().SetActive(false);
    a->object().SetActive(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(tray->calls, 0);
}

TEST_F(ChildrenChangedTest, AChildMadeOrDestroyedIsAChange) {
    engine.CreateObject("C", &tray->transform());
    // No step is needed: the new child is already in the list when the hook runs.
    EXPECT_EQ(tray->seen, (std::vector<std::string>{"ABC"}));
    engine.Destroy(b->object());
    EXPECT_EQ(tray->calls, 1) << "a destroyed child leaves the list at the end of the frame";
    engine.Step(1.0 / 60);
    EXPECT_EQ(tray->seen.back(), "AC");
    EXPECT_EQ(tray->calls, 2);
}

TEST_F(ChildrenChangedTest, OnlyAnActiveEnabledScriptHearsIt) {
    tray->SetEnabled(false);
    // Both moves take a child from the disabled tray, which hears neither.
    a->SetParent(&shelf->transform());
    shelf->object().SetActive(false);
    b->SetParent(&shelf->transform());
    EXPECT_EQ(tray->calls, 0);
    EXPECT_EQ(shelf->calls, 1) << "only the first move, while the shelf was active";
}

}  // namespace
}  // namespace ts
