// The welding code "{WH<n>*}": its field, its writer and its reader. Portable.
#pragma once
#include "dialogs/CodeText.h"
#include "framework/String.h"

namespace welding {

// Number of symbols in the palette; the code numbers them from 1, 0 is no choice.
const int kSymbolCount = 51;

struct WeldingFields {
    int symbol = 0;  // the symbol's place in the palette, 1-51; 0 for none chosen
};

CString FormatCode(const WeldingFields& fields);
codes::ReadResult ReadCode(const CString& code, WeldingFields& out);

}  // namespace welding
