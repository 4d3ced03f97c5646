#pragma once

#include <string>
#include <vector>

namespace ts {

// GameManager's level list as the shipped GamePlay scene writes it, read from the file so
// that tests can name every level before any scene is loaded.
std::vector<std::string> ShippedLevelNames();

}  // namespace ts
