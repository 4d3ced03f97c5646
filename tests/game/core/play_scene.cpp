/*
 * Runs a scene headless for the tests and steers it in world units. The suite set-up registers
 * types and clips, and SetUp then gives the test in-memory prefs, the test data and a recording
 * analytics service. A scene has to be loaded before the pointer helpers are used, because they go
 * through the main camera, and each of them steps a frame so the scene can react. TearDown puts
 * back the shared services and resource roots that SetUp replaced.
 */
#include "play_scene.h"

#include "engine/audio/audio_library.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/register.h"
#include "engine/resources/resources.h"
#include "game/ads/local_rewarded_network.h"
#include "game/register_game_types.h"
#include "game/services/analytics_services.h"
#include "test_level.h"
#include "tests/game/support/answered_consent.h"

namespace ts {

namespace {

class RecordingGameAnalytics : public GameAnalyticsService {
  public:
    explicit RecordingGameAnalytics(std::shared_ptr<AnalyticsRecord> record)
        : record_(std::move(record)) {}
    void Initialize() override {}
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override {
        // Any status other than Start and Complete is recorded as a fail. The trailing space joins
        // the words, so Start with "lvl_0" becomes "start lvl_0".
        const char* kind = status == ProgressionStatus::Start      ? "start "
                           : status == ProgressionStatus::Complete ? "complete "
                                                                   : "fail ";
        record_->progression.push_back(kind + progression);
    }
    void DesignEvent(const std::string& eventName) override {
        record_->design.push_back(eventName);
    }
    void AdEvent(AdAction, AdType, const std::string&, const std::string&) override {}
    void ImpressionRevenue(const AdImpression&) override {}

  private:
    std::shared_ptr<AnalyticsRecord> record_;
};

Vec2 ScreenOf(Vec2 world) {
    return Camera::Main()->WorldToScreenPoint(Vec3(world)).xy();
}

}  // namespace

void PlayScene::SetUpTestSuite() {
    RegisterEngineTypes();
    RegisterGameTypes();
    RegisterContractTestTypes();
    // PlayScene tests compare clips by name, so a clip a scene plays needs an entry here.
    for (const char* clip :
         {"Intro A", "Intro B", "Intro C", "Intro D", "Pick", "Refused", "Placed", "Door", "Bonus"})
        AudioLibrary::Instance().Add({.name = clip, .duration = 0.5});
}

void PlayScene::SetUp() {
    Prefs::OpenInMemory();
    Resources::SetRoots({std::string(TENSTEPS_TEST_DATA) + "/game/core/data"});
    Resources::InstallSceneBuilder(engine());
    // The recorder shares ownership of the record, so the fixture can still read the events after
    // the service is replaced.
    AnalyticsServices::Install(std::make_unique<RecordingGameAnalytics>(analytics));
    AnalyticsServices::Install(std::make_unique<NoConsentRules>());
    LocalRewardedNetwork::Reset();
}

void PlayScene::TearDown() {
    AnalyticsServices::UseLocal();
    LocalRewardedNetwork::Reset();
    Resources::SetRoots(Resources::BuiltInRoots());
}

void PlayScene::Load(const std::string& scene) {
    engine().LoadScene(scene);
    runner.StepFrames(1);
}

SceneObject& PlayScene::Object(const std::string& path) {
    SceneObject* found = engine().FindByPath(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

void PlayScene::PressAt(Vec2 world) {
    // The pointer moves before it presses, so the press begins at the requested point and not
    // where the last action ended.
    runner.pointer().MoveTo(ScreenOf(world));
    runner.pointer().Press();
    runner.StepFrames(1);
}

void PlayScene::MoveTo(Vec2 world) {
    runner.pointer().MoveTo(ScreenOf(world));
    runner.StepFrames(1);
}

void PlayScene::Release() {
    runner.pointer().Release();
    runner.StepFrames(1);
}

void PlayScene::Tap(Vec2 world) {
    PressAt(world);
    Release();
}

void PlayScene::Drag(Vec2 from, Vec2 to) {
    PressAt(from);
    // The float divisor keeps the fractions: from x = 0 to x = 3 the pointer visits 1, 2 and 3.
    // The last step is the whole way, so Release happens at the target.
    for (int step = 1; step <= 3; ++step) MoveTo(from + (to - from) * (step / 3.0f));
    Release();
}

std::vector<std::string> PlayScene::ClipsStarted() {
    std::vector<std::string> clips;
    for (const AudioOutEvent& e : runner.audio().events())
        if (e.kind == AudioOutEvent::Kind::Start) clips.push_back(e.clip);
    return clips;
}

}  // namespace ts
