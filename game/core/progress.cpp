/*
 * Works out which level comes next and whether it can be played. Stored values are folded into the
 * list before use, so the rest of the arithmetic can rely on a level from 0 to levelCount - 1 and
 * a stage from 0 to levelCount.
 */
#include "game/core/progress.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "game/core/level_events.h"

namespace ts {

Progress WithinList(Progress progress, int levelCount) {
    return {LevelIndexIn(progress.level, levelCount), std::clamp(progress.stage, 0, levelCount)};
}

Progress AfterCompletion(Progress now, int levelCount) {
    now = WithinList(now, levelCount);
    Progress next = now;
    if (now.level == now.stage) {
        next.level = now.level + 1;
        next.stage = now.stage + 1;
    } else if (now.level < now.stage) {
        next.level = now.level + 1;
    } else {
        next.level = now.stage;
    }
    // In a list of 5, completing level 4 at stage 4 gives 5 and 5, and the level wraps to 0 while
    // the stage stays 5. From then on each level is below the stage, so only the level moves.
    if (next.level >= levelCount) next.level = 0;
    return next;
}

int LevelIndexIn(int storedLevel, int levelCount) {
    int index = storedLevel % levelCount;
    // The remainder keeps the sign of the stored value: -1 in a list of 5 gives -1, then 4.
    return index < 0 ? index + levelCount : index;
}

std::string LevelTemplatePath(const std::string& levelName) {
    return "Levels/" + levelName;
}

bool HasLevelTemplate(const std::vector<std::string>& levelsNames, int index) {
    if (index < 0 || index >= static_cast<int>(levelsNames.size())) return false;
    const std::string& name = levelsNames[static_cast<size_t>(index)];
    return !name.empty() && Resources::Exists(LevelTemplatePath(name));
}

bool StoredLevelHasTemplate(const std::vector<std::string>& levelsNames) {
    if (levelsNames.empty()) return false;
    return HasLevelTemplate(levelsNames, StoredLevelIn(static_cast<int>(levelsNames.size())));
}

int StoredLevelIn(int levelCount) {
    return levelCount > 0 ? LevelIndexIn(StoredLevel(), levelCount) : 0;
}

}  // namespace ts
