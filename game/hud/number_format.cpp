#include "game/hud/number_format.h"

#include <cstdlib>

namespace ts {

std::string TwoDigits(int value) {
    // Widened first, so that the lowest int keeps its magnitude.
    long long magnitude = std::llabs(static_cast<long long>(value));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

std::string StepsText(int current, int total) {
    return TwoDigits(current) + " / " + TwoDigits(total);
}

std::string MinutesAndSeconds(int totalSeconds) {
    return TwoDigits(totalSeconds / 60) + ":" + TwoDigits(totalSeconds % 60);
}

}  // namespace ts
