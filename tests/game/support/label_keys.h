#pragma once

#include <string>
#include <vector>

namespace ts {

class Engine;

// Every key a localized label of the loaded scene asks for, hidden labels included, that
// some shipped language table lacks, as "Language: key". A missing key shows the player the
// key itself. A scene without any localized label is reported too, so a check of it cannot
// pass unseen.
std::vector<std::string> LabelKeysMissingFromTables(Engine& engine);

}  // namespace ts
