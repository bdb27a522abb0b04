#include "framework/DpiScale.h"

namespace kelvora {

int ScaleToDpi(int pixels, unsigned dpi) {
    long long scaled = static_cast<long long>(pixels) * dpi;
    long long half = kBaseDpi / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kBaseDpi : -((-scaled + half) / kBaseDpi));
}

int PictureScaleForDpi(unsigned dpi) {
    // The sets are 25 % apart: 24 dpi at 96 dpi.
    int steps = (static_cast<int>(dpi > 1000 ? 1000 : dpi) - static_cast<int>(kBaseDpi) + 12) / 24;
    if (steps < 0) steps = 0;
    if (steps > 4) steps = 4;
    return 100 + 25 * steps;
}

}  // namespace kelvora
