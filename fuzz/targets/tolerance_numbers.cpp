// The number readers of the tolerance dialog: basic size, deviation number
// test, zone code admission, layout key numbers, and the fit arithmetic texts.
#include <cstdint>
#include <string>

#include "dialogs/tolerance/ToleranceCode.h"
#include "dialogs/tolerance/ToleranceFit.h"
#include "dialogs/tolerance/ToleranceLayout.h"
#include "dialogs/tolerance/ToleranceSize.h"
#include "dialogs/tolerance/ToleranceZone.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const char* s = text.c_str();
    double value = tolerance::ReadBaseSize(s);
    tolerance::FormatDeviation(value);
    tolerance::IsDeviationNumber(s);
    tolerance::IsZoneCodeAdmitted(s);
    tolerance::ProfileNumber(s);
    tolerance::WithBlankRule(CString(s));
    return 0;
}
