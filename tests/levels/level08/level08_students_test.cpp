#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level08/level_8.h"
#include "game/levels/level08/level_8_click_open.h"
#include "game/levels/level08/level_8_object.h"
#include "game/levels/level08/level_8_student.h"
#include "tests/game/support/game_harness.h"

namespace ts {
namespace {

const std::string kLevel = "/LevelParent/Level_8";
constexpr int kStudents = 10;
// The HUD's bands leave this much of the height around the camera for what is touched.
constexpr float kTouchBand = 5.6f;
constexpr float kHalfWidth = 5.4f;

class Level08 : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayLevelInEverySlot(game.engine(), "Level_8");
        game.LoadScene("GamePlay");
    }
    Level_8& Level() { return game.Get<Level_8>(kLevel); }
    static std::string StudentPath(int n) { return kLevel + "/Student" + std::to_string(n); }
    Level_8_Student& Student(int n) { return game.Get<Level_8_Student>(StudentPath(n)); }
    // Hands an item to student n; the students take items only while one is held.
    void Give(const std::string& item, int n) {
        Level().ON_OFF_Panels(true);
        game.Drag(item, StudentPath(n));
    }
    // The names of the face overlays student n shows, the dizzy face aside (it comes and
    // goes by itself).
    std::set<std::string> FacesOf(int n) {
        Level_8_Student& s = Student(n);
        std::set<std::string> shown;
        auto note = [&](const char* name, const Ref<SpriteRenderer>& face) {
            if (face && face->enabled()) shown.insert(name);
        };
        note("mouse", s.mouseExpression);
        note("paint", s.paintExpression);
        note("sleep", s.sleepExpression);
        note("sleep2", s.sleepExpression2);
        note("drool", s.droolExpression);
        return shown;
    }
    std::string TeacherShown() {
        std::string shown;
        for (const char* name : {"Usual", "Busy", "Asleep", "Scared"})
            if (game.IsActive(kLevel + "/Teacher/" + name)) shown += name;
        return shown;
    }

    GameHarness game;
};

// Every student is built as the step expects: its body, elbow and hand, and the six face
// overlays hidden at first but the dizzy one. Every trigger the items can hit is a student,
// the students' drop colliders are the level's panels, and all are off until an item is
// held.
TEST_F(Level08, EveryStudentHasItsPartsAndIsTheOnlyDropTarget) {
    std::set<const Collider2D*> studentColliders;
    for (int n = 1; n <= kStudents; ++n) {
        SCOPED_TRACE("student " + std::to_string(n));
        Level_8_Student& s = Student(n);
        for (const Ref<SpriteRenderer>* part :
             {&s._body, &s._elbow, &s._hand, &s.mouseExpression, &s.paintExpression,
              &s.sleepExpression, &s.sleepExpression2, &s.droolExpression, &s.dizzyExpression})
            ASSERT_TRUE(*part);
        EXPECT_TRUE(s._body->enabled() && s._elbow->enabled() && s._hand->enabled());
        EXPECT_TRUE(FacesOf(n).empty());
        EXPECT_TRUE(s.dizzyExpression->enabled());
        studentColliders.insert(game.Find(StudentPath(n)).GetComponent<BoxCollider2D>());
    }
    std::set<const Collider2D*> panels;
    for (const Ref<BoxCollider2D>& panel : Level().allPanels) {
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->enabled());
        panels.insert(panel.get());
    }
    EXPECT_EQ(panels, studentColliders);

    const int panelLayer = Layers::NameToLayer("Panel");
    for (const Collider2D* collider : game.Find(kLevel).GetComponentsInChildren<Collider2D>(true)) {
        if (!collider->isTrigger && collider->object().layer() != panelLayer) continue;
        SCOPED_TRACE(collider->object().Path());
        EXPECT_NE(collider->object().GetComponent<Level_8_Student>(), nullptr);
    }
}

// Everything the player taps or drags lies between the HUD's bands and on the screen, and
// every step number of an item or a tap target has its bubble.
TEST_F(Level08, WhatIsTouchedIsReachableAndEveryStepHasItsBubble) {
    for (const Collider2D* collider : game.Find(kLevel).GetComponentsInChildren<Collider2D>(true)) {
        SCOPED_TRACE(collider->object().Path());
        Rect box = collider->WorldBounds();
        EXPECT_GE(box.y, -kTouchBand);
        EXPECT_LE(box.y + box.height, kTouchBand);
        EXPECT_GE(box.x, -kHalfWidth);
        EXPECT_LE(box.x + box.width, kHalfWidth);
    }
    std::vector<int> steps;
    for (const Level_8_Object* item :
         game.Find(kLevel).GetComponentsInChildren<Level_8_Object>(true))
        steps.push_back(item->id);
    for (const Level_8_ClickOpen* target :
         game.Find(kLevel).GetComponentsInChildren<Level_8_ClickOpen>(true))
        if (target->isStep) steps.push_back(target->id);
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(kStudents));
    for (int step : steps) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_LT(step, static_cast<int>(Level().allDialogues.size()));
        EXPECT_TRUE(Level().allDialogues[static_cast<std::size_t>(step)]);
    }
}

// Each step shows its own reaction: a face on the student who takes it, or the teacher's
// picture, and nothing else.
TEST_F(Level08, EachStepShowsItsFaceOrTheTeachersReaction) {
    game.Advance(5.2);
    struct Case {
        const char* action;
        bool tap;
        int student;
        std::set<std::string> faces;
        const char* teacher;
    };
    const std::vector<Case> cases = {
        {"Board", true, 1, {}, "Busy"},
        {"Palette", false, 2, {"paint"}, "Usual"},
        {"Teddy", false, 3, {"sleep", "sleep2"}, "Usual"},
        {"Mouse", false, 4, {"mouse"}, "Usual"},
        {"Phone", false, 5, {}, "Usual"},
        {"Bell", true, 6, {}, "Usual"},
        {"Radio", true, 7, {}, "Asleep"},
        {"ToiletPaper", false, 8, {}, "Usual"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.tap)
            game.Tap(c.action);
        else
            Give(c.action, c.student);
        EXPECT_FALSE(Student(c.student).isAvailable);
        EXPECT_EQ(FacesOf(c.student), c.faces);
        EXPECT_EQ(TeacherShown(), c.teacher);
        game.Advance(2.1);
        EXPECT_EQ(TeacherShown(), "Usual");
    }
    game.Tap("Backpack");
    Give("Burger", 10);
    EXPECT_EQ(FacesOf(10), std::set<std::string>{"drool"});
    game.Advance(2.1);
    game.Tap("Cupboard");
    game.Tap("Spider");
    EXPECT_EQ(TeacherShown(), "Scared");
    EXPECT_EQ(Level().totalSteps, 9);
}

// A leaving student flashes grey and blinks out, and is back at full colour and fully
// opaque in the moment they are hidden, 2.5 s after the step.
TEST_F(Level08, ALeavingStudentFlashesGreyAndBlinksOut) {
    game.Advance(5.2);
    game.Tap("Board");
    const SpriteRenderer& body = *Student(1)._body;
    const Color start = body.color;
    game.Advance(0.9);
    EXPECT_EQ(body.color, start);
    game.Advance(0.35);
    EXPECT_LT(body.color.r, start.r - 0.2f);
    game.Advance(0.9);
    EXPECT_LT(body.color.a, 0.9f);
    game.Advance(0.2);
    EXPECT_TRUE(game.IsActive(StudentPath(1)));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.IsActive(StudentPath(1)); }, 0.3));
    EXPECT_EQ(body.color, start);
}

// The students are dizzy for the first 5 s, then for 3 s after every 10 s while seated.
TEST_F(Level08, StudentsAreDizzyNowAndThenWhileSeated) {
    game.Advance(4.9);
    EXPECT_TRUE(Student(2).dizzyExpression->enabled());
    game.Advance(0.2);
    EXPECT_FALSE(Student(2).dizzyExpression->enabled());
    game.Tap("Board");
    game.Advance(9.8);
    EXPECT_FALSE(Student(2).dizzyExpression->enabled());
    game.Advance(0.3);
    EXPECT_TRUE(Student(2).dizzyExpression->enabled());
    EXPECT_FALSE(Student(1).dizzyExpression->enabled());
    game.Advance(2.6);
    EXPECT_TRUE(Student(2).dizzyExpression->enabled());
    game.Advance(0.3);
    EXPECT_FALSE(Student(2).dizzyExpression->enabled());
}

}  // namespace
}  // namespace ts
