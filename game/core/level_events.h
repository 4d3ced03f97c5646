#pragma once

#include <string>
#include <string_view>

namespace ts {

// The stored "Level" (0 when absent): the level being played, as events count it.
int StoredLevel();

// "lvl_" + index: the progression name of a level.
std::string LevelEventName(int levelIndex);

// "lvl_" + the stored "Level" + suffix, read at the moment of the call, e.g.
// CurrentLevelEvent("_fail_replay").
std::string CurrentLevelEvent(std::string_view suffix);

}  // namespace ts
