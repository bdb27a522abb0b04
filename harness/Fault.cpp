/*
 * Passes fault texts to one process-wide handler, held in an atomic so that it can be exchanged
 * while other threads report.
 */
#include "Fault.h"

#include <atomic>
#include <cstdio>

namespace kvtest {

namespace {
void WriteFault(const char* what) { fprintf(stderr, "harness: %s\n", what); }
std::atomic<FaultHandler> g_handler{&WriteFault};
}  // namespace

FaultHandler SetFaultHandler(FaultHandler handler) { return g_handler.exchange(handler ? handler : &WriteFault); }

void Fault(const char* what) { g_handler.load()(what); }

}  // namespace kvtest
