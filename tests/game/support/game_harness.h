#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/scenario/scenario_session.h"
#include "apps/tensteps/game_scenario_extension.h"
#include "engine/core/engine.h"

namespace ts {

class HeadlessAudioOut;
class HeadlessDevice;

// The game run headless for a test, as a player would start it: the real scenes and scene
// data (assets/, then the test level's root, then what the build baked), every engine and
// game type registered, the shipped local ad, analytics and review services fresh as at
// launch, the prefs and events.jsonl in a data directory of its own (removed afterwards)
// holding only "FirstTimeLanguage" = 1 (the language was chosen on an earlier launch) and the
// consent answered on an earlier launch (AnswerConsentOnAnEarlierLaunch), and
// the log since the harness began. GamePlay plays the test level "Level_Test" in every slot of its
// level list. Time only moves when the test says so, one 60 Hz frame at a time.
//
// Objects are named as in scenarios: a path ("/HUD/WinScreen") reaches inactive objects
// too, a bare name is the one active object of that name. Whatever cannot be done (no such
// object, a covered button) throws std::runtime_error, which fails the test.
class GameHarness {
  public:
    static constexpr const char* kTestLevel = "Level_Test";

    // `levelInEverySlot` empty plays the shipped level list, so that "Level" picks the level.
    explicit GameHarness(const std::string& levelInEverySlot = kTestLevel);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The asset roots of every game test and scenario, in search order.
    static std::vector<std::filesystem::path> AssetRoots();
    // What a new launch of the game in this process needs: every engine, game and test level
    // type registered, and the shipped local ad, analytics and review services as at launch, with
    // no video scripted.
    static void PrepareLaunch();

    // Runs a scenario file as `tensteps run FILE` does, with the game's extension, as a new
    // launch with a fresh data directory; the runner's exit status.
    static int RunScenario(const std::filesystem::path& file, std::ostream& out);

    ScenarioSession& session() { return *session_; }
    Engine& engine() { return session_->engine(); }
    HeadlessDevice& device();
    HeadlessAudioOut& audio();
    const LogCapture& log() const { return session_->log(); }
    const std::filesystem::path& dataDir() const { return session_->dataDir(); }

    // Loads the scene and runs the frame in which its scripts take their first step.
    void LoadScene(const std::string& name);
    void Frames(int count);
    // The whole frames that cover `seconds`.
    void Advance(double seconds);
    // Runs frame after frame until `done` holds, for at most `limitSeconds` of game time;
    // whether it came to hold.
    bool AdvanceUntil(const std::function<bool()>& done, double limitSeconds);

    SceneObject& Find(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        SceneObject& object = Find(name);
        T* component = object.GetComponent<T>();
        if (!component) throw std::runtime_error(object.Path() + " lacks the component asked for");
        return *component;
    }
    bool IsActive(const std::string& name);
    std::string TextOf(const std::string& name);

    // Press and release at the middle of an object's collider (else of its UI rect), one
    // frame each.
    void Tap(const std::string& target);
    // Press and release at a point of the world, through the main camera.
    void TapAtWorld(Vec2 world);
    // Press on `from`, move over 0.3 s onto `to`, release there.
    void Drag(const std::string& from, const std::string& to);
    // A UI button, pressed and released at its middle; throws when something covers it.
    void Click(const std::string& button);

    // A press held on `target` (at the point Tap would press), moved, let go: one frame each,
    // for what happens while something is held.
    void PressOn(const std::string& target);
    void MoveTo(Vec2 screen);
    void Release();
    // The screen point Tap and PressOn press on `target`.
    Vec2 ScreenPointOf(const std::string& target);

    // The names of the analytics events written so far, oldest first.
    std::vector<std::string> Events() const;
    // The clips the audio device was asked to start, oldest first.
    std::vector<std::string> ClipsStarted() const;
    // How many times `clip` was started.
    int StartsOf(const std::string& clip) const;

  private:
    void PressAt(Vec2 screen);
    void ReleaseHere();

    GameScenarioExtension extension_;
    std::unique_ptr<ScenarioSession> session_;
};

}  // namespace ts
