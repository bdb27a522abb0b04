// The deviation table over arbitrary text: headers, entries, pieces of long
// lines, unreadable numbers. The first byte picks the code and the size, the
// next two where the file reader's first block ends in the text; the rest is
// the text. The file reader must find what the reader over the text alone
// finds, wherever its block ends.
#include <cstdint>

#include "dialogs/tolerance/ToleranceTable.h"
#include "fuzz/support/StraddlingTable.h"

namespace {

const char* const kCodes[] = {"H7", "js7", "g6", "ZC8", "Js", "h6", "K4", "H23"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::StraddlingTable table;
    if (size < 3) return 0;
    const char* code = kCodes[data[0] & 7];
    double at = fuzzsupport::kSizes[data[0] >> 3 & 7];
    size_t into = fuzzsupport::TwoBytes(data + 1);
    const char* text = reinterpret_cast<const char*>(data + 3);
    size_t length = size - 3;
    if (!table.Write(text, length, into)) return 0;

    double upper = 777, lower = 777, textUpper = 777, textLower = 777;
    tolerance::Lookup got = tolerance::LookupDeviation(table.Path(), code, at, &upper, &lower);
    tolerance::Lookup expected = tolerance::LookupDeviationInText(text, length, code, at, &textUpper, &textLower);
    if (got != expected || !fuzzsupport::Same(upper, textUpper) || !fuzzsupport::Same(lower, textLower)) __builtin_trap();
    return 0;
}
