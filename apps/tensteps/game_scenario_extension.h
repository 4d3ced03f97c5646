#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "apps/scenario/scenario_extension.h"

namespace ts {

class Engine;

// What the game adds to scenario runs:
//   ads next reward|close|fail   how the next rewarded video of the shipped local ad networks
//                                ends; it then ends at once, without its overlay, and videos
//                                nobody spoke of end with the reward
//   expect event NAME            NAME is among the analytics events the run wrote to
//                                events.jsonl in its data directory
//   test level NAME [built K]    from the next scene load on, GamePlay plays the level
//                                template NAME in every slot of its level list (and the
//                                grid counts every slot built); with `built K` only in the
//                                first K slots, and the others are levels not built yet
//   play level N [stage S]       a player past the first launch (FirstTimeLanguage 1, the
//                                consent form answered with every purpose consented) at
//                                level N, counted from 1 ("Level" N-1), with S levels done in
//                                order ("Stage" S, by default N-1: N is the next to play);
//                                then `scene GamePlay`. S >= N replays a level won before,
//                                S < N-1 plays one unlocked early: a win moves the progress on
//                                as each of them does.
//   expect bar DONE / TOTAL      the play scene's progress bar reads "DONE / TOTAL", the
//                                numbers as written: expect bar 03 / 10
// Attach hands the session's video endings to the local ad networks until this extension
// is destroyed, so it must not outlive the session it was attached to while videos play.
class GameScenarioExtension : public ScenarioExtension {
  public:
    GameScenarioExtension() = default;
    ~GameScenarioExtension() override;
    GameScenarioExtension(const GameScenarioExtension&) = delete;
    GameScenarioExtension& operator=(const GameScenarioExtension&) = delete;

    void AddCommands(ScenarioCommandTable& commands) override;
    void Attach(ScenarioSession& session) override;
    std::optional<std::vector<std::string>> SentEvents() const override;

  private:
    ScenarioSession* session_ = nullptr;
};

// From the next scene load on, `engine` builds its scenes from the asset roots as usual,
// except that the level lists of the GameManager and of the level grid's LevelSelection
// (their levelsNames) name `levelName` in each slot. The list keeps its length, so progress
// advances and wraps as in the shipped game while every level index plays that one
// template, and the grid counts every slot as built.
void PlayLevelInEverySlot(Engine& engine, const std::string& levelName);
// The same for the first `built` slots only; the others name no template, as levels not
// built yet do.
void PlayLevelInFirstSlots(Engine& engine, const std::string& levelName, std::size_t built);

}  // namespace ts
