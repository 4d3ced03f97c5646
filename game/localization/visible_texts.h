#pragma once

#include <string_view>

#include "engine/resources/validator.h"

namespace ts {

// Every text a player can see comes from the language tables. What may show without a key,
// because no language would write it otherwise, is a non-word: a text with no letter of any
// script in it, once its colour tags are taken out. That covers
//   numbers, times and counts   "03 / 10", "00:00", "0/3", "+3", "5"
//   signs and emoji             "✓", "⭐", "→"
// and one letter that is a sign there: "x" right before a digit is the count sign ("x3").
bool IsNonWord(std::string_view text);

// The validator's check of one object: a label bound to a key (a LocalizedText) must have a
// key the English table has (every other table has the English keys, see
// CheckLanguageTable); any other label that holds a text must hold a non-word, or a
// language's own name as its table gives it under kLanguageNameKey (the language panel
// shows each language in its own words, whatever the language in use). A label left empty
// is filled by code, and code takes its words only from the tables: the values of keys
// (GetLocalizedValue, LocalizedText), with numbers and signs around them. Assets with no
// language table at all (the engine's own samples) have nothing to take texts from, and
// get no check.
ObjectCheck MakeVisibleTextCheck();

}  // namespace ts
