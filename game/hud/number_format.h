#pragma once

#include <string>

namespace ts {

// A number written with at least two digits, the sign in front: 7 reads "07", 10 "10", 123 "123"
// and -3 "-03". The HUD's step counter and countdown use it for every figure.
std::string TwoDigits(int value);

// "03 / 10": steps done over steps needed.
std::string StepsText(int current, int total);

// "03:15": whole minutes, then the seconds left over.
std::string MinutesAndSeconds(int totalSeconds);

}  // namespace ts
