#pragma once

#include <string>
#include <vector>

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
// the frontier. "Level" wraps to 0 past the last level; "Stage" never wraps. `now` is taken
// within the list first (see WithinList).
Progress AfterCompletion(Progress now, int levelCount);

// `progress` within a list of `levelCount` levels (levelCount > 0): "Level" folded as
// LevelIndexIn folds it, "Stage" at most every level completed (0..levelCount), so that no
// stored value, however damaged, overflows the progression.
Progress WithinList(Progress progress, int levelCount);

// A stored "Level" folded into a list of `levelCount` levels (levelCount > 0). Negative
// values fold too, so a damaged store still picks a level of the list.
int LevelIndexIn(int storedLevel, int levelCount);

// Where the template of the level named `levelName` lives among the resources.
std::string LevelTemplatePath(const std::string& levelName);

// Whether slot `index` of a level list has its template among the resources. The list names
// every level of the game from the start and the templates arrive one level at a time, so a
// slot without one is a level still to come: the level grid shows it as coming soon and the
// play scene never plays it. Progress is left alone on that account: once the template
// ships, the same "Level" and "Stage" lead straight into it. An index outside the list has
// no template.
bool HasLevelTemplate(const std::vector<std::string>& levelsNames, int index);

// Whether the slot that the stored "Level" picks (folded as the play scene folds it) has
// its template; false for an empty list.
bool StoredLevelHasTemplate(const std::vector<std::string>& levelsNames);

// The index in a list of `levelCount` levels that the stored "Level" picks, folded as the
// play scene folds it; 0 for an empty list.
int StoredLevelIn(int levelCount);

}  // namespace ts
