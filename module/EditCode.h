// Re-editing a stored code that the export has already copied from its host
// (the narrow exports from the host's string object, the UTF-16 ones from
// their converted argument).
#pragma once
#include "framework/String.h"

namespace kelvora {

// What ordinal 5 (`withValues` false) or 48 does with `code`; with
// `readValues` false ordinal 48 opens its dialog with the defaults too.
// `copied` (if given) is set when the text belongs to no dialog and came back
// as its copy.
char* EditStoredCode(const CString& code, bool withValues, bool readValues, bool* copied);

}  // namespace kelvora
