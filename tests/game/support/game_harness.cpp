/*
 * Drives a headless scenario session for a test: it resets the shared services, starts the session
 * and turns the test's calls into pointer changes and stepped frames. Taps, drags and clicks all
 * go through PressAt and ReleaseHere, which run one frame each so that the game meets the press
 * and the release separately. Objects are found with the scenario helpers, and outcomes are read
 * back from the scene, the event log and the audio device's recorded events.
 */
#include "tests/game/support/game_harness.h"

#include <algorithm>
#include <cmath>

#include "apps/scenario/scenario_objects.h"
#include "apps/scenario/scenario_runner.h"
#include "apps/scenario/screen_points.h"
#include "engine/core/camera.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/ads/ad_services.h"
#include "game/ads/local_rewarded_network.h"
#include "game/register_game_types.h"
#include "game/services/analytics_services.h"
#include "game/services/event_log.h"
#include "game/services/review_platform.h"
#include "platform/headless/headless_runner.h"
#include "tests/game/levels/test_level/register_test_level.h"
#include "tests/game/support/answered_consent.h"

namespace ts {

namespace {

// As long as a scenario's drag takes.
constexpr double kDragSeconds = 0.3;

ScenarioOptions HarnessOptions() {
    ScenarioOptions options;
    options.assetRoots = GameHarness::AssetRoots();
    return options;
}

}  // namespace

// Both the constructor and RunScenario call this before their session exists, so the types and
// services are in place when it starts.
void GameHarness::PrepareLaunch() {
    RegisterEngineTypes();
    RegisterGameTypes();
    RegisterTestLevelTypes();
    Log::SetConsoleLevel(LogLevel::Warning);
    // Nothing of an earlier run in this process may reach this one.
    AdServices::UseLocal();
    AnalyticsServices::UseLocal();
    ReviewPlatform::UseLocal();
    LocalRewardedNetwork::Reset();
}

GameHarness::GameHarness(const std::string& levelInEverySlot) {
    PrepareLaunch();
    // The session is given a pointer to extension_, which the class declares before session_, so
    // the extension is built first and destroyed last.
    session_ = std::make_unique<ScenarioSession>(HarnessOptions(),
                                                 std::vector<ScenarioExtension*>{&extension_});
    extension_.Attach(*session_);
    // A player past the first launch: the language panel that opens by itself once per
    // install, and the consent form, would hold every test's level. Tests of that first
    // launch delete the keys.
    Prefs::SetInt("FirstTimeLanguage", 1);
    AnswerConsentOnAnEarlierLaunch();
    if (!levelInEverySlot.empty()) PlayLevelInEverySlot(engine(), levelInEverySlot);
}

GameHarness::~GameHarness() = default;

int GameHarness::RunScenario(const std::filesystem::path& file, std::ostream& out) {
    PrepareLaunch();
    GameScenarioExtension game;
    ScenarioOptions options;
    options.assetRoots = AssetRoots();
    return RunScenarioFile(file, options, out, {&game});
}

std::vector<std::filesystem::path> GameHarness::AssetRoots() {
    std::vector<std::filesystem::path> roots = Resources::BuiltInRoots();
    // The test level's root goes second: built-in roots A, B become A, test, B. The list must not
    // be empty, or begin() + 1 is invalid.
    roots.insert(roots.begin() + 1, TENSTEPS_TEST_LEVEL_ROOT);
    return roots;
}

HeadlessDevice& GameHarness::device() {
    return session_->device();
}

HeadlessAudioOut& GameHarness::audio() {
    return session_->runner().audio();
}

void GameHarness::LoadScene(const std::string& name) {
    session_->StartScene(name);
}

void GameHarness::Frames(int count) {
    session_->StepFrames(count);
}

void GameHarness::Advance(double seconds) {
    session_->runner().Advance(seconds);
}

bool GameHarness::AdvanceUntil(const std::function<bool()>& done, double limitSeconds) {
    double end = engine().time() + limitSeconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    while (!done()) {
        if (engine().time() >= end) return false;
        Frames(1);
    }
    return true;
}

SceneObject& GameHarness::Find(const std::string& name) {
    return FindScenarioObject(engine(), name);
}

bool GameHarness::IsActive(const std::string& name) {
    std::vector<SceneObject*> candidates = FindScenarioCandidates(engine(), name);
    // A name that matches nothing throws instead of giving false, so a misspelled name cannot pass
    // as an inactive object.
    if (candidates.empty()) throw std::runtime_error("no object \"" + name + "\"");
    return std::any_of(candidates.begin(), candidates.end(),
                       [](SceneObject* o) { return o->activeInHierarchy(); });
}

std::string GameHarness::TextOf(const std::string& name) {
    return Get<Text>(name).text;
}

void GameHarness::PressAt(Vec2 screen) {
    HeadlessPointer& pointer = session_->pointer();
    // A press must be let go before the next one, so PressOn followed by Tap without Release
    // throws here.
    if (pointer.isDown()) throw std::runtime_error("the pointer is already down");
    pointer.MoveTo(screen);
    pointer.Press();
    Frames(1);
}

void GameHarness::ReleaseHere() {
    session_->pointer().Release();
    Frames(1);
}

Vec2 GameHarness::ScreenPointOf(const std::string& target) {
    ScenarioArg arg;
    arg.text = target;
    // The qualifier is needed: inside the class the plain name finds this one-argument member, not
    // the free function.
    return ts::ScreenPointOf(engine(), arg);
}

void GameHarness::Tap(const std::string& target) {
    PressAt(ScreenPointOf(target));
    ReleaseHere();
}

void GameHarness::PressOn(const std::string& target) {
    PressAt(ScreenPointOf(target));
}

void GameHarness::MoveTo(Vec2 screen) {
    session_->pointer().MoveTo(screen);
    Frames(1);
}

void GameHarness::Release() {
    ReleaseHere();
}

void GameHarness::TapAtWorld(Vec2 world) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("no main camera to tap through");
    PressAt(camera->WorldToScreenPoint(Vec3(world)).xy());
    ReleaseHere();
}

void GameHarness::Drag(const std::string& from, const std::string& to) {
    ScenarioArg start, end;
    start.text = from;
    end.text = to;
    // Both ends are worked out before the press, so if the target moves during the drag, the
    // release still lands where it stood at the start.
    Vec2 a = ts::ScreenPointOf(engine(), start);
    Vec2 b = ts::ScreenPointOf(engine(), end);
    PressAt(a);
    // At 60 frames a second, 0.3 s gives 18 moves, rounded since the quotient may fall just short.
    // Move 9 is halfway and move 18 reaches b; with press and release the drag takes 20 frames.
    int frames = static_cast<int>(std::lround(kDragSeconds / session_->frameTime()));
    for (int i = 1; i <= frames; ++i) {
        session_->pointer().MoveTo(a + (b - a) * (static_cast<float>(i) / frames));
        Frames(1);
    }
    ReleaseHere();
}

void GameHarness::Click(const std::string& name) {
    SceneObject& object = Find(name);
    const Button* button = object.GetComponent<Button>();
    if (!button || !object.activeInHierarchy())
        throw std::runtime_error(object.Path() + " is no active button");
    Vec2 screen = UiScreenPoint(engine(), object);
    SceneObject* hit = engine().System<UiSystem>().ElementAt(screen);
    const Button* reached = nullptr;
    // The element hit may be a child of the button, such as its label, so the search climbs to the
    // nearest ancestor with a Button. If that is another button or none, the press would miss and
    // Click throws.
    for (SceneObject* o = hit; o && !reached; o = o->parentObject())
        reached = o->GetComponent<Button>();
    if (reached != button)
        throw std::runtime_error("button " + object.Path() + " is covered by " +
                                 (hit ? hit->Path() : std::string("nothing")));
    PressAt(screen);
    ReleaseHere();
}

std::vector<std::string> GameHarness::Events() const {
    return EventLog::ReadNames(dataDir());
}

int GameHarness::StartsOf(const std::string& clip) const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& started : ClipsStarted()) count += started == clip;
    return count;
}

std::vector<std::string> GameHarness::ClipsStarted() const {
    std::vector<std::string> clips;
    // Other kinds of audio event are skipped, and a clip started twice is listed twice.
    for (const AudioOutEvent& event : session_->runner().audio().events())
        if (event.kind == AudioOutEvent::Kind::Start) clips.push_back(event.clip);
    return clips;
}

}  // namespace ts
