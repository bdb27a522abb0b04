// The number field reader: anything it accepts is a finite value that the C
// runtime reads the same way.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    if (AfxParseDecimal(text.c_str(), &value)) {
        if (!std::isfinite(value)) std::abort();
        if (std::strtod(text.c_str(), nullptr) != value) std::abort();
    }
    return 0;
}
