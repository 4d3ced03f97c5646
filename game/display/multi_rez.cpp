/*
 * Recomputes a canvas's match from the screen's shape, but only when the pixel size differs from
 * the last one seen.
 */
#include "game/display/multi_rez.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/describe.h"
#include "engine/ui/canvas.h"

namespace ts {

namespace {

constexpr double kNarrowestRatio = 0.439;
constexpr double kRatioSpan = 0.311;

double RoundToThousandthsHalfEven(double value) {
    double scaled = value * 1000;
    double whole = std::floor(scaled);
    double fraction = scaled - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return whole / 1000;
}

}  // namespace

// For 1080 by 1920 the ratio 0.5625 is a tie and rounds to 0.562, giving 0.123 / 0.311, about
// 0.395.
float MultiRez::MatchFor(double ratio) {
    return static_cast<float>((RoundToThousandthsHalfEven(ratio) - kNarrowestRatio) / kRatioSpan);
}

void MultiRez::OnCreated() {
    Fit();
}

void MultiRez::OnUpdate() {
    if (Screen::width() != fittedWidth || Screen::height() != fittedHeight) Fit();
}

void MultiRez::Fit() {
    // Recorded before the checks, so a missing canvas or an empty screen is not tried again until
    // the size changes.
    fittedWidth = Screen::width();
    fittedHeight = Screen::height();
    if (!canvasObj || fittedWidth <= 0 || fittedHeight <= 0) return;
    canvasObj->match = MatchFor(static_cast<double>(fittedWidth) / fittedHeight);
}

void MultiRez::Describe(Describer<MultiRez>& d) {
    d.Field("canvasObj", &MultiRez::canvasObj);
}

}  // namespace ts
