// The deviation table scan over arbitrary text: headers, entries, pieces of
// long lines, unreadable numbers.
#include <cstdint>

#include "dialogs/tolerance/ToleranceTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    static const char* const kCodes[] = {"H7", "js7", "g6", "ZC8", "Js"};
    static const double kSizes[] = {0.0, 3.0, 30.0, 500.0, 500.5, 3150.0};
    for (const char* code : kCodes) {
        for (double s : kSizes) {
            double upper = 0.0, lower = 0.0;
            tolerance::LookupDeviationInText(text, size, code, s, &upper, &lower);
        }
    }
    return 0;
}
