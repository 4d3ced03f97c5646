#pragma once

namespace ts {

// The player's place in the level list, as the preferences keep it.
struct Progress {
    int level = 0;  // "Level": the index of the level to play next
    int stage = 0;  // "Stage": how many levels were completed in order

    bool operator==(const Progress&) const = default;
};

// The progress once `now.level` is completed (won, or skipped after a video) in a list of
// `levelCount` levels. The frontier level moves both on; a replay below the frontier moves
// only the level on; a level above the frontier (unlocked early) sends the player back to
// the frontier. "Level" wraps to 0 past the last level; "Stage" never wraps.
Progress AfterCompletion(Progress now, int levelCount);

// A stored "Level" folded into a list of `levelCount` levels (levelCount > 0). Negative
// values fold too, so a damaged store still picks a level of the list.
int LevelIndexIn(int storedLevel, int levelCount);

}  // namespace ts
