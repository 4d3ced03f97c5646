/*
 * Turns a level index into an event name; the stored index is read anew on each call, not cached.
 */
#include "game/core/level_events.h"

#include "engine/prefs/prefs.h"

namespace ts {

int StoredLevel() {
    return Prefs::GetInt("Level", 0);
}

std::string LevelEventName(int levelIndex) {
    return "lvl_" + std::to_string(levelIndex);
}

std::string CurrentLevelEvent(std::string_view suffix) {
    return LevelEventName(StoredLevel()) + std::string(suffix);
}

}  // namespace ts
