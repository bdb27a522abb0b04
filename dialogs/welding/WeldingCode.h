// The welding code "{WH<n>*}": n is the chosen symbol's place in the palette.
#pragma once
#include "framework/String.h"

namespace welding {

// Number of symbols in the palette; the code numbers them from 1, 0 is no choice.
const int kSymbolCount = 51;

CString FormatCode(int number);

}  // namespace welding
