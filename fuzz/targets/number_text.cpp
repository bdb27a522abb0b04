// The decimal scanner against the C runtime in the "C" locale: it reads a
// prefix that strtod reads whole, to the same bits; atof's reading agrees.
#include <clocale>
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
    // atof's reading, where the runtime's own forms (hexadecimal, inf, nan) cannot start.
    if (text.find_first_of("xXnNiIpP") == std::string::npos) {
        double atof = std::atof(text.c_str());  // up to the first NUL, as the reader below
        double read = kelvora::ReadDecimalLikeAtof(text.c_str(), static_cast<int>(std::strlen(text.c_str())));
        if (std::memcmp(&atof, &read, sizeof read) != 0) std::abort();
    }
    return 0;
}
