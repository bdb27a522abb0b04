// The decimal scanner and the number field reader against the C runtime in
// the "C" locale: the scanner reads a prefix that strtod reads whole to the
// same bits; anything the field reader accepts is finite and what strtod reads.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::setlocale(LC_ALL, "C");
    std::string text(reinterpret_cast<const char*>(data), size);
    const int length = static_cast<int>(text.size());
    for (bool exponent : {false, true}) {
        double value = 0;
        int read = kelvora::ScanDecimal(text.data(), length, exponent, &value);
        if (read < 0 || read > length) std::abort();
        if (read > 0) {
            std::string prefix = text.substr(0, static_cast<size_t>(read));
            char* end = nullptr;
            double native = std::strtod(prefix.c_str(), &end);
            if (end != prefix.c_str() + read) std::abort();
            if (std::memcmp(&native, &value, sizeof value) != 0) std::abort();
        }
    }
    double value = 0;
    if (AfxParseDecimal(text.c_str(), &value)) {
        if (!std::isfinite(value)) std::abort();
        if (std::strtod(text.c_str(), nullptr) != value) std::abort();
    }
    return 0;
}
