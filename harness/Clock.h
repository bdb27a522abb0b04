// The clock of the figures: performance-counter ticks.
#pragma once
#include <windows.h>

namespace kvtest {

LONGLONG Now();
double Milliseconds(LONGLONG ticks);

}  // namespace kvtest
