/*
 * Reads the performance counter as raw ticks and converts ticks to milliseconds with a frequency
 * that is asked for once and kept.
 */
#include "Clock.h"

namespace kvtest {

namespace {
LONGLONG Frequency() {
    static LONGLONG f = [] {
        LARGE_INTEGER v;
        ::QueryPerformanceFrequency(&v);
        return v.QuadPart;
    }();
    return f;
}
}  // namespace

LONGLONG Now() {
    LARGE_INTEGER v;
    ::QueryPerformanceCounter(&v);
    return v.QuadPart;
}

double Milliseconds(LONGLONG ticks) { return 1000.0 * static_cast<double>(ticks) / static_cast<double>(Frequency()); }

}  // namespace kvtest
